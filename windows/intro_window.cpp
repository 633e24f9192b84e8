#include "windows/intro_window.h"
#include "assets/artwork.h"
#include "platform/screen_fit.h"
#include "platform/data_dir.h"
#include "platform/lazy_window.h"
#include "platform/units.h"
#include "platform/video_player.h"
#include "windows/accessibility.h"
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>


Form6 &form6() { return platform::window<Form6>(); }
Form6 *existingForm6() { return platform::existingWindow<Form6>(); }

// A frameless dialog of the game as a whole, as the about box is a dialog: no window
// manager gives it a title bar, task bars leave it out, and it opens where it is
// placed. (Some window managers place a tool window themselves, weston's under
// XWayland in the top left corner, and give a splash screen a title bar.)
Form6::Form6() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle("Sudoku Tessaro");
    setFixedSize(units::zoomed().size(4755, 4965));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    titleLine = createLabel("Sudoku Tessaro", units::zoomed().rect(1080, 240, 3375, 375));
    creditLine = createLabel(tr("By the Tessaro team"), units::zoomed().rect(1080, 4440, 3375, 375));
    platform::centre_on_screen(*this);

    MediaPlayer1 = platform::createVideoPlayer(this);
    if (!MediaPlayer1)
        return;
    MediaPlayer1->videoWidget()->setGeometry(units::zoomed().rect(120, 720, 4545, 3555));
    accessibility::decorative(*MediaPlayer1->videoWidget());
    connect(MediaPlayer1, &platform::VideoPlayer::playStateChanged, this, &Form6::MediaPlayer1_PlayStateChange);
    connect(MediaPlayer1, &platform::VideoPlayer::errorOccurred, this, &Form6::MediaPlayer1_Error);
    connect(MediaPlayer1, &platform::VideoPlayer::positionChanged, this, &Form6::MediaPlayer1_PositionChange);
    MediaPlayer1->play(platform::dataFile("title.avi"));
}

// The labels lie right of the window's middle; their text is centred over the clip
// (the window's middle) all the same, by a right margin, as far as the label lets
// it: a text too wide for that starts at the label's left edge.
QLabel *Form6::createLabel(const QString &text, QRect place)
{
    auto *label = new QLabel(text, this);
    label->setGeometry(place);
    label->setFont(units::zoomed().font("Arial", 12));
    label->setAlignment(Qt::AlignCenter);
    const int textWidth = label->fontMetrics().horizontalAdvance(text);
    const int centredRight = width() - place.left(); // the right edge that centres the text
    const int right = qMin(place.left() + place.width(), qMax(centredRight, place.left() + textWidth));
    label->setContentsMargins(0, 0, place.left() + place.width() - right, 0);
    return label;
}

void Form6::MediaPlayer1_PlayStateChange()
{
    if (MediaPlayer1->status() != 0 || MediaPlayer1->position() == art::IntroSeconds)
        closeIntro();
}

void Form6::MediaPlayer1_Error() { closeIntro(); }

void Form6::MediaPlayer1_PositionChange()
{
    if (MediaPlayer1->position() == art::IntroSeconds)
        closeIntro();
}

// The window takes the keyboard so that the keys that skip the clip reach it.
void Form6::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activateWindow();
}

void Form6::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // Queued, so that this first picture reaches the screen before the work starts.
        QMetaObject::invokeMethod(this, &Form6::firstPainted, Qt::QueuedConnection);
    }
}

void Form6::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    closeIntro();
}

void Form6::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        closeIntro();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Form6::closeIntro()
{
    if (closing_)
        return;
    closing_ = true;
    if (MediaPlayer1)
        MediaPlayer1->stop();
    close();
    emit ended();
}
