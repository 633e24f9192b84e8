#pragma once
#include <QLabel>

// A label that turns a click on it into clicked(): the help pages' headings and links
// and the print options' Yes/No answers. A double-click is one click followed by a
// double-click event, which does nothing more. Its caption is the text as the program
// put it together, carriage returns included; the label shows each as a new line.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString caption_;
    bool pressed_ = false;
};
