#pragma once
#include <QPixmap>
#include <QWidget>

// A picture that acts as a button: it paints its artwork (none makes it a transparent
// click area), and a click (or Space or Enter while it has the focus) runs its
// command. Its words are its accessible name.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(const QString &word, const QPixmap &picture, QWidget *parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap picture_;
};
