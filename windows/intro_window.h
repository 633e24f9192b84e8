#pragma once
#include <QWidget>

class QLabel;
namespace platform { class VideoPlayer; }

// The intro window: it plays the title clip by itself and, when the clip ends or
// cannot be played, hands over to the start window.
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

private:
    QLabel *createLabel(const QString &text, QRect place);
    bool closing_ = false;
};

Form6 &form6();
Form6 *existingForm6();
