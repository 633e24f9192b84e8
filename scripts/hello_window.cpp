// The floor that scripts/measure.sh compares the game with: a bare Qt Widgets window
// of the intro window's size with one white label on black at the intro's title line,
// built with the game's compiler and flags.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Hello");
    window.setFixedSize((4755 + 7) / 15, (4965 + 7) / 15);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(p);
    window.setAutoFillBackground(true);
    QLabel label("Hello, world", &window);
    label.setGeometry((1080 + 7) / 15, (240 + 7) / 15, (3375 + 7) / 15, (375 + 7) / 15);
    label.setFont(QFont("Arial", 12));
    label.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
