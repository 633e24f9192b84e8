#pragma once
#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

// The about box: the logo, the version, and links to the support address and the
// product's web page. OK, Enter and Esc close it; OK has the focus, and Tab reaches the
// links, which Space or Enter opens as a click does.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout();

    QLabel *picIcon = nullptr;
    ClickLabel *Label1_0 = nullptr; // the version
    ClickLabel *Label1_7 = nullptr; // "Email:"
    ClickLabel *Email1 = nullptr;
    ClickLabel *website1 = nullptr;
    QPushButton *cmdOK = nullptr;

    void website();
    void Email();

    // The addresses the links open, as set when the game was built.
    static QString websiteAddress();
    static QString emailLink();

private:
    void opening(ClickLabel *link, const QString &address);
};
