#pragma once
#include <QWidget>

class QLabel;
namespace platform { class VideoPlayer; }

// The intro window: it plays the title clip by itself and, when the clip ends or
// cannot be played, says so and closes. A click, Escape, Space or
// Return skips the rest of the clip.
class Form6 : public QWidget {
    Q_OBJECT
public:
    Form6();

    QLabel *titleLine = nullptr;
    QLabel *creditLine = nullptr;
    platform::VideoPlayer *MediaPlayer1 = nullptr; // nullptr when no player could be made

    void MediaPlayer1_PlayStateChange();
    void MediaPlayer1_Error();
    void MediaPlayer1_PositionChange();
    void closeIntro();
    bool finished() const { return closing_; }

signals:
    // The clip has ended, failed or been skipped, and the window is closing.
    void ended();
    // The window has been painted for the first time: what waited for the intro to
    // be on screen can be made now, while the clip plays.
    void firstPainted();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *createLabel(const QString &text, QRect place);
    bool closing_ = false;
    bool painted_ = false;
};

Form6 &form6();
Form6 *existingForm6();
