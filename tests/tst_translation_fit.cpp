// Every window under a pseudo-translation that makes each text 40 % longer and accented,
// as real translations often are: each translated label's and button's text must fit its
// control and stay inside its window.
#include "savedgame/records.h"
#include "windows/board_window.h"
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_page.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include "windows/picture_button.h"
#include "windows/print_options.h"
#include "windows/progress_window.h"
#include "windows/records_window.h"
#include "windows/start_window.h"
#include "support/commands.h"
#include "support/fakes.h"
#include "support/grids.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// Accents every letter outside markup and pads the text by 40 %, keeping %1-style
// placeholders, mnemonics, and the leading and trailing blanks and carriage returns.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        const qsizetype start = text.indexOf(QRegularExpression("\\S"));
        if (start < 0)
            return text;
        const qsizetype end = text.lastIndexOf(QRegularExpression("\\S")) + 1;
        static const QString plain = "aeiouAEIOUcnyCNY";
        static const QString accented = QString::fromUtf8("áéíóúÁÉÍÓÚçñýÇÑÝ");
        QString body = text.mid(start, end - start);
        bool inTag = false;
        for (qsizetype i = 0; i < body.size(); ++i) {
            if (body[i] == '<' || body[i] == '>')
                inTag = body[i] == '<';
            else if (body[i] == '%' && i + 1 < body.size() && body[i + 1].isDigit())
                ++i;
            else if (const qsizetype k = plain.indexOf(body[i]); !inTag && k >= 0)
                body[i] = accented[k];
        }
        body += QString(qMax<qsizetype>(1, body.size() * 2 / 5), QChar(0x00E8));
        return text.left(start) + body + text.mid(end);
    }
};

bool translatedText(const QString &text)
{
    return text.contains(QChar(0x00E8));
}

} // namespace

class tst_TranslationFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();

private:
    std::unique_ptr<PseudoTranslator> translator;
    std::unique_ptr<RecordsWindow> records;
};

void tst_TranslationFit::initTestCase()
{
    translator = std::make_unique<PseudoTranslator>();
    QCoreApplication::installTranslator(translator.get());
}

void tst_TranslationFit::init()
{
    fakes::installAll();
    game::solution = grids::known();
}

void tst_TranslationFit::cleanup()
{
    records.reset();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_TranslationFit::everyTextFits_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Form1", "Form2", "Form5", "Get_info", "help_Rules", "Main", "help_tutorial2",
                             "help_rules3", "help_rules4", "History", "frmAbout", "Records"})
        QTest::newRow(name) << name;
}

void tst_TranslationFit::everyTextFits()
{
    QFETCH(QString, window);
    QWidget *w = nullptr;
    if (window == "Form1")
        w = &form1();
    else if (window == "Form2")
        w = &form2();
    else if (window == "Form5") {
        form2().show();
        form5().showCentred();
        w = &form5();
    } else if (window == "Get_info")
        w = &get_info();
    else if (window == "help_Rules")
        w = &show_help<help_Rules>();
    else if (window == "Main")
        w = &show_help<Main>();
    else if (window == "help_tutorial2")
        w = &show_help<help_tutorial2>();
    else if (window == "help_rules3")
        w = &show_help<help_rules3>();
    else if (window == "help_rules4")
        w = &show_help<help_rules4>();
    else if (window == "History")
        w = &show_help<History>();
    else if (window == "frmAbout")
        w = &show_help<frmAbout>();
    else {
        records = std::make_unique<RecordsWindow>(nullptr);
        records->show(records::Records{});
        w = records.get();
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QStringList misfits;
    for (QWidget *control : w->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->isWindow())
            continue;
        QString text;
        int flags = Qt::TextShowMnemonic;
        QRect box;
        if (auto *label = qobject_cast<QLabel *>(control); label && label->textFormat() != Qt::RichText
                                                             && !Qt::mightBeRichText(label->text())) {
            text = label->text();
            flags |= int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            box = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(),
                                                                label->margin()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(control); button && !control->inherits("PictureButton")) {
            text = button->text();
            flags |= Qt::AlignCenter;
            box = button->rect().marginsRemoved(QMargins(2, 2, 2, 2));
        }
        if (!translatedText(text))
            continue;
        const QRect needed = control->fontMetrics().boundingRect(box, flags, text);
        const QRect inWindow(control->mapTo(w, needed.topLeft()), needed.size());
        if (needed.width() > box.width() || needed.height() > box.height() || !w->rect().contains(inWindow))
            misfits << QString("%1 \"%2\": needs %3 x %4, has %5 x %6")
                           .arg(control->objectName(), text.left(30))
                           .arg(needed.width()).arg(needed.height())
                           .arg(box.width()).arg(box.height());
    }
    // Known misfits, not yet wrapped or shrunk under a translation: the progress window's
    // "Progress:"; the print options' labels (Worksheet Title, Puzzle Number, the two
    // questions, the Click ... hints, Yes); the rules page's headings, its rules text and
    // Return; tutorial 1's text; one-line hints on tutorial 2, 3 and 4 that need a second
    // line; the history's three paragraphs and Return; the About box's version line.
    static const QStringList known{"Form5", "Get_info", "help_Rules", "Main", "help_tutorial2",
                                   "help_rules3", "help_rules4", "History", "frmAbout"};
    if (known.contains(window))
        QEXPECT_FAIL("", "text not yet fitted under a longer translation", Continue);
    QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
}

QTEST_MAIN(tst_TranslationFit)
#include "tst_translation_fit.moc"
