// Every window in the game's translations, and under a pseudo-translation that makes
// each word 40 % longer and accented, as real translations often are: each label's and
// button's text must fit its control and stay inside its window, including the texts a
// window shows later in place of its first ones.
#include "assets/artwork.h"
#include "engine/make_puzzle.h"
#include "platform/data_dir.h"
#include "platform/translations.h"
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
#include "support/game_windows.h"
#include "support/grids.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// Accents every letter outside markup and lengthens each word by 40 % (of itself and
// the blank after it), keeping %1-style placeholders, mnemonics, and the blanks and
// carriage returns between words.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        static const QString plain = "aeiouAEIOUcnyCNY";
        static const QString accented = QString::fromUtf8("áéíóúÁÉÍÓÚçñýÇÑÝ");
        const QString text = QString::fromUtf8(source);
        QString out;
        qsizetype word = 0;
        const auto endWord = [&] {
            if (word > 0)
                out += QString(qMax(1, qRound(0.4 * (word + 1))), QChar(0x00E8));
            word = 0;
        };
        bool inTag = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            QChar c = text[i];
            if (c == '<' || c.isSpace())
                endWord();
            if (c == '<' || c == '>') {
                inTag = c == '<';
            } else if (!inTag && !c.isSpace()) {
                ++word;
                if (c == '%' && i + 1 < text.size() && text[i + 1].isDigit()) {
                    out += c;
                    c = text[++i];
                } else if (const qsizetype k = plain.indexOf(c); k >= 0) {
                    c = accented[k];
                }
            }
            out += c;
        }
        endWord();
        return out;
    }
};

// The pseudo-translation, or the game's own translation into `language`.
std::unique_ptr<QTranslator> translation(const QString &language)
{
    if (language == "pseudo")
        return std::make_unique<PseudoTranslator>();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load("sudoku-tessaro_" + language, platform::dataFile("translations")))
        return nullptr;
    return translator;
}

// A control's place in `window`'s coordinates.
QRect inWindow(const QWidget &control, const QRect &place, QWidget &window)
{
    return QRect(control.mapTo(&window, place.topLeft()), place.size());
}

// Every shown label's and (text) button's text in `window` that does not fit its control,
// leaves the window, or overlaps another text, a picture, a button or a text box.
QStringList misfitsIn(QWidget &window)
{
    struct Text {
        QWidget *control;
        QString text;
        QRect drawn; // in the window
    };
    QList<Text> texts;
    QList<QWidget *> solid; // pictures, buttons and text boxes
    QStringList misfits;
    const auto describe = [](const QWidget *control, const QString &text) {
        return QString("%1 \"%2\"").arg(control->objectName(), text.left(30));
    };
    for (QWidget *control : window.findChildren<QWidget *>()) {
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
            if (!label->pixmap().isNull())
                solid << control;
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            solid << control;
            if (!control->inherits("PictureButton")) {
                text = button->text();
                flags |= Qt::AlignCenter;
                box = button->rect().marginsRemoved(QMargins(2, 2, 2, 2));
            }
        } else if (control->inherits("QLineEdit")) {
            solid << control;
        }
        if (text.trimmed().isEmpty())
            continue;
        const QRect needed = control->fontMetrics().boundingRect(box, flags, text);
        const QRect drawn = inWindow(*control, needed, window);
        if (needed.width() > box.width() || needed.height() > box.height() || !window.rect().contains(drawn))
            misfits << QString("%1: needs %2 x %3, has %4 x %5")
                           .arg(describe(control, text))
                           .arg(needed.width()).arg(needed.height())
                           .arg(box.width()).arg(box.height());
        texts << Text{control, text, drawn};
    }
    const auto apart = [](const QWidget *a, const QWidget *b) {
        return a != b && !a->isAncestorOf(b) && !b->isAncestorOf(a);
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Text &t = texts[i];
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (apart(t.control, texts[j].control) && t.drawn.intersects(texts[j].drawn))
                misfits << QString("%1 overlaps %2").arg(describe(t.control, t.text),
                                                         describe(texts[j].control, texts[j].text));
        for (QWidget *other : solid)
            if (apart(t.control, other) && t.drawn.intersects(inWindow(*other, other->rect(), window)))
                misfits << QString("%1 overlaps %2 %3").arg(describe(t.control, t.text), other->metaObject()->className(),
                                                            other->objectName());
    }
    return misfits;
}

} // namespace

class tst_TranslationFit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void buttonLetteringAsLargeAsEnglish_data();
    void tutorialBackLinkKeepsClearOfTheBar_data();
    void tutorialBackLinkKeepsClearOfTheBar();
    void buttonLetteringAsLargeAsEnglish();

private:
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<RecordsWindow> records;
};

void tst_TranslationFit::init()
{
    fakes::installAll();
    game::install(model::newGame(grids::known()));
}

void tst_TranslationFit::cleanup()
{
    records.reset();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    translator.reset();
}

void tst_TranslationFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char *language : {"pseudo", "de", "fr"})
        for (const char *name : {"Form1", "Form2", "Form5", "Get_info", "help_Rules", "Main", "help_tutorial2",
                                 "help_rules3", "help_rules4", "History", "frmAbout", "Records"})
            QTest::addRow("%s %s", language, name) << language << name;
}

void tst_TranslationFit::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    translator = translation(language);
    QVERIFY(translator);
    QVERIFY(platform::useTranslation(translator.get()));
    QVERIFY(platform::translated());

    QWidget *w = openWindow(window);
    if (!w) {
        records = std::make_unique<RecordsWindow>(nullptr);
        records->show(records::Records{});
        w = records.get();
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QStringList misfits = misfitsIn(*w);

    // The texts that take the place of the first ones or join them: the board's paused
    // clock and pencil sign, each of the progress window's messages, the print options'
    // other answers and the status line of a full number box.
    if (window == "Form2") {
        form2().pause_clock();
        form2().PencilMode->setChecked(true);
        misfits << misfitsIn(*w);
    } else if (window == "Form5") {
        for (const char *status : making_statuses()) {
            form5().status_bar->setText(Form5::tr(status));
            misfits << misfitsIn(*w);
        }
        form5().status_bar->setText(Form5::tr("I've solved it.  Now here's the puzzle."));
        misfits << misfitsIn(*w);
    } else if (window == "Get_info") {
        get_info().Label6->click();
        get_info().Label7->click();
        get_info().Text2->setText(QString(print_options::numberLength, '7'));
        misfits << misfitsIn(*w);
    }
    misfits.removeDuplicates();
    QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
}

void tst_TranslationFit::buttonLetteringAsLargeAsEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl"})
        QTest::newRow(language) << language;
}

void tst_TranslationFit::tutorialBackLinkKeepsClearOfTheBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const char *language : {"pseudo", "de", "fr", "es", "it", "pt_BR", "nl", "pl"})
        for (const char *page : {"page2", "page3", "page4"})
            QTest::addRow("%s %s", language, page) << language << page;
}

// The tutorial's back link, left of the Return bar (which is painted into the page's
// background, so no other control shows where it is), stays clear of it.
void tst_TranslationFit::tutorialBackLinkKeepsClearOfTheBar()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    translator = translation(language);
    QVERIFY(translator);
    QVERIFY(platform::useTranslation(translator.get()));
    auto *tutorial = qobject_cast<TutorialPage *>(showHelpWindow(page));
    QVERIFY(tutorial);
    const QLabel &back = *tutorial->Back;
    const QRect drawn = back.fontMetrics().boundingRect(back.contentsRect(), int(back.alignment()) | Qt::TextWordWrap,
                                                        back.text());
    QVERIFY2(!inWindow(back, drawn, *tutorial).intersects(tutorial->Shape1), qPrintable(back.text()));
}

// The board's picture buttons letter each word in capitals no smaller than the English
// word's on the same button, at the pixel ratios of ordinary and high-DPI screens.
void tst_TranslationFit::buttonLetteringAsLargeAsEnglish()
{
    QFETCH(QString, language);
    translator = translation(language);
    QVERIFY(translator);
    QVERIFY(platform::useTranslation(translator.get()));
    QWidget *board = openWindow("Form2");
    QVERIFY(board);
    const QList<PictureButton *> buttons = board->findChildren<PictureButton *>();
    QCOMPARE(buttons.size(), 6);
    const auto capHeight = [](const QString &word, QSize size, qreal ratio) {
        return qRound(QFontMetricsF(art::buttonFont(word, size, ratio)).capHeight());
    };
    QStringList smaller;
    for (const PictureButton *button : buttons) {
        QString english;
        for (const char *word : {"DONE", "HINT", "CHECK", "SOLVE", "NEW PUZZLE", "QUIT"})
            if (Form2::tr(word) == button->text())
                english = word;
        QVERIFY2(!english.isEmpty(), qPrintable(button->text()));
        for (const qreal ratio : {1.0, 1.25, 2.0}) {
            const int shown = capHeight(button->text(), button->size(), ratio);
            const int own = capHeight(english, button->size(), ratio);
            if (shown < own)
                smaller << QString("%1 for %2 at %3: %4 pixels, English %5").arg(button->text(), english).arg(ratio)
                                                                             .arg(shown).arg(own);
        }
    }
    QVERIFY2(smaller.isEmpty(), qPrintable("\n" + smaller.join('\n')));
}

QTEST_MAIN(tst_TranslationFit)
#include "tst_translation_fit.moc"
