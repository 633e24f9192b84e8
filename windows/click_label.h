#pragma once
#include <QAccessible>
#include <QLabel>

// A label that turns a click on it into clicked(): the help pages' headings and links
// and the print options' Yes/No answers. A double-click is one click followed by a
// double-click event, which does nothing more. Its caption is the text as the program
// put it together, carriage returns included; the label shows each as a new line.
//
// A label that something listens to acts as a control for the keyboard and for screen
// readers too: Tab reaches it (a click never gives it the focus), Space runs it, and
// so does Return unless it is a check box, whose Return goes on to its window as a
// dialog's default button would take it. While the keyboard moves the focus it is
// marked by a dotted outline around the text, in the text's colour. A screen reader
// meets it as a push button (or the role set here) with a Press (or Toggle) action.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

    bool acts() const { return acts_; }
    // Push button (the default), link or check box.
    QAccessible::Role role() const { return role_; }
    void setRole(QAccessible::Role role) { role_ = role; }
    // A check box's state, as a screen reader hears it.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    // What a click does.
    void click();

signals:
    void clicked();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString caption_;
    bool pressed_ = false;
    bool acts_ = false;
    bool checked_ = false;
    QAccessible::Role role_ = QAccessible::Button;
};
