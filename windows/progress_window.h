#pragma once
#include <QWidget>

class QLabel;

// The progress window shown while a puzzle is made. It is hidden, not closed, after
// each puzzle, so its status text carries over to the next run. It stays above the
// window it was opened from. (The game takes no input while a puzzle is made and laid
// out: commands/new_game holds it.)
class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5();

    QLabel *status_bar = nullptr;
    QWidget *Shape1 = nullptr; // the orange bar

    int barWidth() const { return barWidth_; }
    void setBarWidth(int twips);
    void showCentred();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *createLabel(const QString &text, QRect place);
    void waitUntilExposed();
    int barWidth_ = 1;
};

Form5 &form5();
