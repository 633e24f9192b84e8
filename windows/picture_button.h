#pragma once
#include <QAbstractButton>
#include <QPixmap>

// A picture that acts as a button: it paints its artwork (none makes it a transparent
// click area), and a click, or Space, Return or Enter while it has the focus, runs its
// command; the arrows move the focus on to the next button or back. Its words are its text and accessible name, so a screen reader meets a
// push button with a Press action. A double-click is a click followed by a
// double-click event, and that event runs nothing: the command runs once.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QString &word, const QPixmap &picture, QWidget *parent);
    // Its artwork drawn again, as for another size.
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPixmap picture_;
};
