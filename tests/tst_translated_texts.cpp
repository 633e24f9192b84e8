// The game's texts in each of its translations: counts take the plural form their number
// asks for, a language without a translation of its own country gets another of the same
// language, and dates are written as the language of the texts writes them.
#include "commands/judge_reports.h"
#include "engine/marks.h"
#include "platform/translations.h"
#include "windows/cell_words.h"
#include "windows/worksheet_page.h"
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// QtTest runs init before each data row of every test slot and cleanup after it, so each row
// starts in the C locale with no translator installed.
class tst_TranslatedTexts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countsTakeTheirPluralForm_data();
    void countsTakeTheirPluralForm();
    void marksTakeTheirPluralForm_data();
    void marksTakeTheirPluralForm();
    void languageWithoutItsCountry_data();
    void languageWithoutItsCountry();
    void datesFollowTheTexts_data();
    void datesFollowTheTexts();
};

// The game's start: the C locale, as with LANG=C.UTF-8, and no translation.
void tst_TranslatedTexts::init() { QLocale::setDefault(QLocale::c()); }

// Deleting every QTranslator child of the application removes whatever loadTranslations installed.
// The check then confirms that platform::translated() reports false once they are gone. The
// default locale is reset last, because datesFollowTheTexts shows that loading a translation also
// changes it.
void tst_TranslatedTexts::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    QVERIFY(!platform::translated());
    QLocale::setDefault(QLocale::c());
}

// The reports for `count` blanks and for `count` mistakes (one mistake has its own sentence).
void tst_TranslatedTexts::countsTakeTheirPluralForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("blanks");
    QTest::addColumn<QString>("mistakes");
    // Pairs each of the counts 1, 2, 5 and 22 with the string at the same index, so every list
    // passed in needs four entries in that order. Rows are named like "pl 22".
    const auto rows = [](const char *language, const QStringList &blanks, const QStringList &mistakes) {
        const QList<int> counts{1, 2, 5, 22};
        for (qsizetype i = 0; i < counts.size(); ++i)
            QTest::addRow("%s %d", language, counts[i]) << language << counts[i] << blanks[i] << mistakes[i];
    };
    // English keeps its own texts, the doubled blank included.
    rows("en", {"There are  1 blanks", "There are  2 blanks", "There are  5 blanks", "There are  22 blanks"},
         {"You have made a mistake.", "You have made 2 mistakes.", "You have made 5 mistakes.",
          "You have made 22 mistakes."});
    rows("de", {"Es ist noch 1 Feld leer", "Es sind noch 2 Felder leer", "Es sind noch 5 Felder leer",
                "Es sind noch 22 Felder leer"},
         {"Du hast einen Fehler gemacht.", "Du hast 2 Fehler gemacht.", "Du hast 5 Fehler gemacht.",
          "Du hast 22 Fehler gemacht."});
    rows("fr", {"Il y a 1 case vide", "Il y a 2 cases vides", "Il y a 5 cases vides", "Il y a 22 cases vides"},
         {"Vous avez fait une erreur.", "Vous avez fait 2 erreurs.", "Vous avez fait 5 erreurs.",
          "Vous avez fait 22 erreurs."});
    rows("es", {"Queda 1 casilla vacía", "Quedan 2 casillas vacías", "Quedan 5 casillas vacías",
                "Quedan 22 casillas vacías"},
         {"Has cometido un error.", "Has cometido 2 errores.", "Has cometido 5 errores.", "Has cometido 22 errores."});
    rows("it", {"C'è 1 casella vuota", "Ci sono 2 caselle vuote", "Ci sono 5 caselle vuote", "Ci sono 22 caselle vuote"},
         {"Hai fatto un errore.", "Hai fatto 2 errori.", "Hai fatto 5 errori.", "Hai fatto 22 errori."});
    rows("pt_BR", {"Falta 1 casa vazia", "Faltam 2 casas vazias", "Faltam 5 casas vazias", "Faltam 22 casas vazias"},
         {"Você cometeu um erro.", "Você cometeu 2 erros.", "Você cometeu 5 erros.", "Você cometeu 22 erros."});
    rows("nl", {"Er is nog 1 leeg vakje", "Er zijn nog 2 lege vakjes", "Er zijn nog 5 lege vakjes",
                "Er zijn nog 22 lege vakjes"},
         {"Je hebt een fout gemaakt.", "Je hebt 2 fouten gemaakt.", "Je hebt 5 fouten gemaakt.",
          "Je hebt 22 fouten gemaakt."});
    // Polish has a form for 2 to 4 (and 22 to 24, ...) and one for 5 and up.
    rows("pl", {"Zostało 1 puste pole", "Zostały 2 puste pola", "Zostało 5 pustych pól", "Zostały 22 puste pola"},
         {"Na planszy jest jeden błąd.", "Na planszy są 2 błędy.", "Na planszy jest 5 błędów.",
          "Na planszy są 22 błędy."});
}

void tst_TranslatedTexts::countsTakeTheirPluralForm()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, blanks);
    QFETCH(QString, mistakes);
    // loadTranslations returns true for every language here except "en". English has no
    // translation file; its texts are the source texts themselves.
    QCOMPARE(platform::loadTranslations(QLocale(language)), language != "en");
    // For count 5, both reports get {76, 5}, and each must give the same sentence about 5 blanks.
    // With a zero second field, {76, 0}, the check report must instead give the sentence about 5
    // mistakes.
    QCOMPARE(judge::checkReport({81 - count, count}).prompt, blanks);
    QCOMPARE(judge::doneReport({81 - count, count}).prompt, blanks);
    QCOMPARE(judge::checkReport({81 - count, 0}).prompt, mistakes);
    // With 3 in the second field, the done report and the check report must agree. The count is
    // taken out of the first field so the pair still fits in 81.
    QCOMPARE(judge::doneReport({81 - count - 3, 3}).prompt, judge::checkReport({81 - count - 3, 3}).prompt);
}

void tst_TranslatedTexts::marksTakeTheirPluralForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("three");
    // Each English row is the source text itself. A single mark takes the singular word; several
    // are listed in ascending order, joined by ", ".
    QTest::newRow("en") << "en" << "marks 5" << "marks 2, 5, 7";
    QTest::newRow("de") << "de" << "Notiz 5" << "Notizen 2, 5, 7";
    QTest::newRow("fr") << "fr" << "note 5" << "notes 2, 5, 7";
    QTest::newRow("es") << "es" << "nota 5" << "notas 2, 5, 7";
    QTest::newRow("it") << "it" << "nota 5" << "note 2, 5, 7";
    QTest::newRow("pt_BR") << "pt_BR" << "anotação 5" << "anotações 2, 5, 7";
    QTest::newRow("nl") << "nl" << "notitie 5" << "notities 2, 5, 7";
    QTest::newRow("pl") << "pl" << "notatka 5" << "notatki 2, 5, 7";
}

void tst_TranslatedTexts::marksTakeTheirPluralForm()
{
    QFETCH(QString, language);
    QFETCH(QString, one);
    QFETCH(QString, three);
    QCOMPARE(platform::loadTranslations(QLocale(language)), language != "en");
    // marks::bit(n) builds a one-bit mask. Three bits ORed together give the plural row, and an
    // empty mask gives an empty string rather than a bare word.
    QCOMPARE(cell_words::marks(marks::bit(5)), one);
    QCOMPARE(cell_words::marks(marks::bit(2) | marks::bit(5) | marks::bit(7)), three);
    QCOMPARE(cell_words::marks(0), QString());
}

// The player's language as the system names it, and the translation the game speaks
// ("" for its own English).
void tst_TranslatedTexts::languageWithoutItsCountry_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("incorrect");
    // Portuguese of Portugal and plain Portuguese must both get the same text as pt_BR. Likewise,
    // Austrian German, Belgian French and Mexican Spanish get their language's only translation.
    // en_GB and ja_JP expect none.
    QTest::newRow("Portugal") << "pt_PT" << "O sudoku não está correto.";
    QTest::newRow("Portuguese") << "pt" << "O sudoku não está correto.";
    QTest::newRow("Brazil") << "pt_BR" << "O sudoku não está correto.";
    QTest::newRow("Austria") << "de_AT" << "Das Rätsel ist fehlerhaft.";
    QTest::newRow("Belgium, French") << "fr_BE" << "La grille est incorrecte.";
    QTest::newRow("Mexico") << "es_MX" << "El sudoku no es correcto.";
    QTest::newRow("English of Britain") << "en_GB" << "";
    QTest::newRow("Japanese") << "ja_JP" << "";
}

void tst_TranslatedTexts::languageWithoutItsCountry()
{
    QFETCH(QString, asked);
    QFETCH(QString, incorrect);
    // The expected text doubles as the expected outcome. An empty one means loadTranslations
    // returns false and translated() stays false.
    QCOMPARE(platform::loadTranslations(QLocale(asked)), !incorrect.isEmpty());
    QCOMPARE(platform::translated(), !incorrect.isEmpty());
    // The lookup uses the Form2 context, so a translated text can only come from an installed
    // translator. Otherwise the English source comes back unchanged.
    QCOMPARE(QCoreApplication::translate("Form2", "The puzzle is incorrect."),
             incorrect.isEmpty() ? QString("The puzzle is incorrect.") : incorrect);
}

// A worksheet's date line in a translation, where the system's locale is C (LANG=C.UTF-8)
// and the player's language comes from LANGUAGE; in English it keeps its fixed forms.
void tst_TranslatedTexts::datesFollowTheTexts_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("number");
    // Each translation sets its own date form: German and Portuguese use two-digit years, French
    // and Dutch four. Only English keeps the seconds and the doubled blank, and only English
    // writes 0.6 with a point.
    QTest::newRow("de") << "de" << "Erstellt um 20:11 am 14.12.26" << "0,6";
    QTest::newRow("fr") << "fr" << "Créée à 20:11, le 14/12/2026" << "0,6";
    QTest::newRow("nl") << "nl" << "Gemaakt om 20:11 op 14-12-2026" << "0,6";
    QTest::newRow("pt_PT") << "pt_PT" << "Gerado às 20:11 de 14/12/26" << "0,6";
    QTest::newRow("en") << "en" << "Produced at 20:11:05,  14/12/2026" << "0.6";
}

void tst_TranslatedTexts::datesFollowTheTexts()
{
    QFETCH(QString, asked);
    QFETCH(QString, line);
    QFETCH(QString, number);
    // The result is not checked, because "en" returns false while the date line must still come
    // out right.
    platform::loadTranslations(QLocale(asked));
    // A fixed moment keeps the expected lines exact. The 5 seconds show up only in the English
    // form.
    const QDateTime when(QDate(2026, 12, 14), QTime(20, 11, 5));
    QCOMPARE(worksheet::puzzleDateLine(when), line);
    // QLocale() is the default locale, which init set to C. A comma here therefore means loading
    // the translation switched the default locale to the player's language.
    QCOMPARE(QLocale().toString(0.6), number);
}

// QTEST_MAIN creates the application object that cleanup searches for translators, then runs each
// slot.
QTEST_MAIN(tst_TranslatedTexts)
#include "tst_translated_texts.moc"
