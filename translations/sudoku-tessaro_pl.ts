<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation>Sudoku Tessaro – gra w Sudoku dla jednego gracza.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation>Zapisana gra (.sku) do otwarcia po intrze.</translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation>można otworzyć tylko jeden plik gry.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name of the saved game in the command line&apos;s usage, &quot;Usage: sudoku-tessaro [options] [game]&quot;.</extracomment>
        <translation>gra</translation>
    </message>
</context>
<context>
    <name>ExplainStep</name>
    <message>
        <source>Full house</source>
        <translation>Ostatnie pole</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Ukryta pojedyncza</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Naga pojedyncza</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Wskazanie</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Zawłaszczenie</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Naga para</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Ukryta para</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Naga trójka</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Ukryta trójka</translation>
    </message>
    <message>
        <source>XY-wing</source>
        <translation>XY-wing</translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <translation>XYZ-wing</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>Naga czwórka</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Ukryta czwórka</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Proste kolorowanie</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>Łańcuch X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>Łańcuch XY</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Łańcuch naprzemienny</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>w%1k%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>kwadrat %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>%1 (rating %2): look at %3.</source>
        <extracomment>%1 is a technique&apos;s name, %2 its rating, %3 the rows, columns, boxes or cells.</extracomment>
        <translation>%1 (ocena %2): spójrz na %3.</translation>
    </message>
    <message>
        <source>the ringed candidates %1 cause it. </source>
        <extracomment>The candidates are drawn ringed on the board.</extracomment>
        <translation>powodują go zakreślone kandydatki %1. </translation>
    </message>
    <message>
        <source>It places %1 in %2.</source>
        <extracomment>The digit is drawn in a square on the board.</extracomment>
        <translation>Wpisuje %1 w %2.</translation>
    </message>
    <message>
        <source>It removes the crossed-out %1.</source>
        <extracomment>The candidates are drawn crossed out on the board.</extracomment>
        <translation>Usuwa przekreślone %1.</translation>
    </message>
    <message>
        <source>%1 placed in %2.</source>
        <translation>Wpisano %1 w %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) removed.</source>
        <translation>
            <numerusform>Usunięto %n kandydatkę.</numerusform>
            <numerusform>Usunięto %n kandydatki.</numerusform>
            <numerusform>Usunięto %n kandydatek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.</source>
        <translation>%1 w %2 jest błędna: żadne rozwiązanie tej łamigłówki jej nie dopuszcza. Najpierw ją usuń.</translation>
    </message>
    <message>
        <source>No step of logic leads on from here. HINT (F3) fills in a cell for you.</source>
        <translation>Stąd nie prowadzi dalej żaden logiczny krok. POMÓŻ (F3) wypełni za ciebie pole.</translation>
    </message>
    <message>
        <source>Every cell is filled: press DONE.</source>
        <translation>Wszystkie pola są wypełnione: naciśnij GOTOWE.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation>Linia %1 nie zawiera liczby.</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>Linia %1 zawiera „%2”, co nie jest liczbą.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation>Plik kończy się po linii %1, a zapisana gra ma %2 linie.</translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation>Linia %1 zawiera wartość czasu %2, większą, niż zmieści zegar gry.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation>Linia %1 zawiera %2, co nie jest ani wartością czasu (30000 lub więcej), ani cyfrą rozwiązania od 1 do 9.</translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation>Linia %1 zawiera cyfrę rozwiązania %2, a cyfry rozwiązania muszą być od 1 do 9.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Taki plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>To folder lub urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie udało się go odczytać (%1).</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Zasady</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Samouczek</translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation>&amp;Historia Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation>Dziękujemy za korzystanie z Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Do widzenia</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation>Pliki Sudoku (*.SKU *.sku)</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Nie udało się otworzyć gry z pliku %1.<byte value="xd"/>%2<byte value="xd"/>Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation>Nie otwarto gry</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation>Sudoku Tessaro nie może odczytać folderu, w którym leży plik (brak uprawnień).</translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation>Jego nazwa lub ścieżka jest dłuższa, niż pozwala system.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation>Sudoku Tessaro nie może odczytać pliku (brak uprawnień).</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation>Nie udało się otworzyć gry z pliku %1.<byte value="xd"/>%2<byte value="xd"/>Zachowano kopię zapisaną przez Sudoku Tessaro (%4, godz. %3). Otworzyć tę kopię?</translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation>Notatki urywają się po linii %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation>Linia %1 nie zawiera notatek.</translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation>Linia %1 dodaje notatki do cyfry stałej.</translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation>Gra z pliku %1 została otwarta bez notatek: nie udało się ich odczytać.<byte value="xd"/>%2<byte value="xd"/>Jeśli ich potrzebujesz, wpisz je ponownie; przy następnym zapisie zostaną zapisane od nowa.</translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation>Nie otwarto notatek</translation>
    </message>
    <message>
        <source>Sudoku Tessaro</source>
        <translation>Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro was stopped while saving it.</source>
        <translation>Sudoku Tessaro zostało przerwane podczas zapisywania tego pliku.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s section ends after line %1.</source>
        <translation>Sekcja łamigłówki kończy się po wierszu %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold the puzzle&apos;s kind, grade or date.</source>
        <translation>Wiersz %1 nie zawiera rodzaju, poziomu ani daty łamigłówki.</translation>
    </message>
    <message>
        <source>Line %1 does not hold a row of the puzzle&apos;s givens.</source>
        <translation>Wiersz %1 nie zawiera rzędu cyfr podanych w łamigłówce.</translation>
    </message>
    <message>
        <source>Line %1 holds a given where the board has none.</source>
        <translation>Wiersz %1 podaje cyfrę tam, gdzie plansza jej nie ma.</translation>
    </message>
    <message>
        <source>The game in %1 was opened as a classic puzzle: its grade could not be read.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with the section that tells its kind of puzzle.</extracomment>
        <translation>Gra w %1 została otwarta jako klasyczna łamigłówka: nie udało się odczytać jej poziomu.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Grade not opened</source>
        <translation>Nie otwarto poziomu</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message numerus="yes">
        <source>There are  %n blanks</source>
        <extracomment>%n is the number of blanks.</extracomment>
        <translation>
            <numerusform>Zostało %n puste pole</numerusform>
            <numerusform>Zostały %n puste pola</numerusform>
            <numerusform>Zostało %n pustych pól</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation>Sudoku zawiera błędy.</translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation>Na planszy jest jeden błąd.</translation>
    </message>
    <message numerus="yes">
        <source>You have made %n mistakes.</source>
        <extracomment>%n is the number of mistakes, two or more.</extracomment>
        <translation>
            <numerusform>Na planszy jest %n błąd.</numerusform>
            <numerusform>Na planszy są %n błędy.</numerusform>
            <numerusform>Na planszy jest %n błędów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation>Sudoku jest poprawne.</translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation>Wszystkie pola są wypełnione poprawnie. Kliknij GOTOWE, aby zakończyć sudoku.</translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation>Sudoku nie jest ukończone</translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation>Sudoku nie jest ukończone.</translation>
    </message>
    <message>
        <source> Paused </source>
        <translation> Pauza </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Drukuj arkusz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>POMÓŻ</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>SPRAWDŹ</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>ROZWIĄŻ</translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation>NOWE SUDOKU</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>WYJDŹ</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>stała %1</translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation>%1, oznaczona jako błędna</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Zasady</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Samouczek</translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation>&amp;Historia Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation>Pokazać, gdzie?</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation>Rozwiąż sudoku.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation>Rozwiązać za ciebie?</translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation>Rozwiązanie sudoku</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>Nowe sudoku?</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nowe sudoku</translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation>Sudoku rozwiązano z pomocą podpowiedzi. Zagrać jeszcze raz?</translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation>Jesteś geniuszem z certyfikatem. Twój wynik:%1 na 100.<byte value="xd"/>Chcesz zagrać jeszcze raz?</translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation>Sudoku rozwiązane</translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation>Chcesz zakończyć grę?</translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation>Pliki SKU (*.sku)</translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation>Jeśli była tam wcześniej zapisana gra, pozostała bez zmian.</translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation>Gra nie została zapisana.<byte value="xd"/>Nie udało się zapisać pliku %1: %2.<byte value="xd"/>%3 Wybierz inny folder lub inną nazwę i zapisz ponownie.</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Nie zapisano gry</translation>
    </message>
    <message>
        <source>my game</source>
        <translation>moja gra</translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>najpierw nie udało się zapisać kopii zapasowej w folderze %1 (%2)</translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation>Plik może teraz zawierać tylko część gry; cała gra jest zachowana w kopii, którą Sudoku Tessaro zaproponuje przy następnym otwarciu pliku.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wierszu %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumnie %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloku %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation>powtarza %1 w %2</translation>
    </message>
    <message numerus="yes">
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;, and the form follows how many there are.</extracomment>
        <translation>
            <numerusform>notatka %1</numerusform>
            <numerusform>notatki %1</numerusform>
            <numerusform>notatki %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>&amp;Tryb ołówka</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation>Wpisz wszystkich &amp;kandydatów</translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation>&amp;Usuń wszystkie notatki</translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation>Usuwaj notatki po &amp;wpisaniu cyfry</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Podświetlaj wiersz, kolumnę i &amp;blok</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation>Podświetlaj takie &amp;same cyfry</translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation>Pokazuj powtó&amp;rzenia</translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation>Rek&amp;ordy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Rozmiar &amp;rzeczywisty</translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation>OŁÓWEK</translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation>Tryb ołówka</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>kolumna %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>Row %1 givens: %2</source>
        <translation>Stałe w wierszu %1: %2</translation>
    </message>
    <message>
        <source>Column %1 givens: %2</source>
        <translation>Stałe w kolumnie %1: %2</translation>
    </message>
    <message>
        <source>Region givens: %1</source>
        <translation>Stałe w bloku: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>What a screen reader hears after HINT; %1 is the cell and its digit, &quot;row 3, column 5: 7&quot;.</extracomment>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>Marked wrong: %1</source>
        <extracomment>What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells, &quot;row 1, column 2: 7; row 4, column 5: 3&quot;.</extracomment>
        <translation>Oznaczone jako błędne: %1</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>&amp;Wyjaśnij krok</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Wyjaśnienie</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation>To nie potrwa długo...</translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation>Trochę dłużej, niż się zdawało.</translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation>Robię, co mogę, proszę o cierpliwość.</translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation>To wyjątkowo trudne sudoku. Hmmm.</translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation>Może skocz po coś do picia.</translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation>Mam tylko mały móżdżek, wytrzymaj jeszcze chwilę.</translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation>Już prawie. Odpowiedź jest tuż-tuż.</translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation>Idzie naprawdę ciężko. Poczekaj jeszcze minutkę.</translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation>Już się pocę. Chyba wchodzę na najwyższe obroty. Ach tak, to jest to, eureka! :-)</translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation>Tworzenie sudoku</translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation>To może chwilę potrwać.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Postęp:</translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation>Mam rozwiązanie. Oto sudoku.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>By the Tessaro team</source>
        <translation>Zespół Tessaro</translation>
    </message>
</context>
<context>
    <name>Get_info</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation>Każde z pól możesz zostawić puste.</translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation>Niestety, miejsca jest niewiele.</translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation>Drukuj arkusz - tytuł i numer sudoku</translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation>Tytuł arkusza:</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Numer sudoku:</translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation>Po zakończeniu kliknij OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation>Kliknij, aby zmienić Tak na Nie lub odwrotnie.</translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation>Wydrukować sudoku?</translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation>Wydrukować rozwiązanie?</translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation>Kliknij, aby zmienić tak na nie lub odwrotnie</translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation>Wpisz tytuł do wydruku</translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation>Wpisz numer sudoku do wydruku</translation>
    </message>
    <message>
        <source>The only way out of this window; Return presses it from anywhere.</source>
        <translation>Jedyne wyjście z tego okna; Enter naciska go z dowolnego miejsca.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation>Sudoku to łamigłówka sprawdzająca logiczne myślenie i spostrzegawczość. Trzeba przeglądać wiersze, kolumny i bloki, pilnując, by nic się nie powtarzało. Aby rozwiązać sudoku, musisz przewidzieć, czy wybrana cyfra pasuje do diagramu, tak by nie powtórzyła się w żadnym wierszu, kolumnie ani bloku.</translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation>Słowo Sudoku pochodzi z japońskiego i znaczy „cyfry muszą być pojedyncze”: każda cyfra może wystąpić tylko raz. Pomysł sięga kwadratów liczbowych badanych w XVIII-wiecznej Europie, a łamigłówkę w dzisiejszej postaci opublikowano po raz pierwszy w czasopiśmie z łamigłówkami w latach 70. XX wieku.</translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation>W 1986 roku łamigłówkę opublikowano w Japonii, gdzie szybko zyskała popularność. Wkrótce gazety w kilku krajach zaczęły drukować własne wersje. Ta wersja opiera się na japońskiej wersji z 1986 roku.</translation>
    </message>
    <message>
        <source>A solved puzzle</source>
        <translation>Rozwiązane sudoku</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Zamyka tę stronę</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - History</source>
        <translation>Sudoku Tessaro - Historia</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Click any of the white squares to start entering numbers.<byte value="xd"/>The orange squares are hints (known as givens), they cannot be changed.<byte value="xd"/><byte value="xd"/>You can use the TAB key to move between adjacent white squares.<byte value="xd"/>All other letter keys are disabled.</source>
        <translation>Kliknij dowolne białe pole, aby zacząć wpisywać cyfry.<byte value="xd"/>Pomarańczowe pola to podpowiedzi (tzw. cyfry stałe), których nie można zmieniać.<byte value="xd"/><byte value="xd"/>Klawiszem TAB przechodzisz między sąsiednimi białymi polami.<byte value="xd"/>Pozostałe klawisze liter są wyłączone.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Tutorial 1</source>
        <translation>Sudoku Tessaro - Samouczek 1</translation>
    </message>
    <message>
        <source>Tutorial:</source>
        <translation>Samouczek:</translation>
    </message>
    <message>
        <source>To start a new game select New Game.</source>
        <translation>Aby zacząć nową grę, wybierz Nowa gra.</translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation>Aby otworzyć zapisaną grę, wybierz Otwórz.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>dalej</translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation>Aby zacząć nową grę, kliknij Nowa gra.</translation>
    </message>
    <message>
        <source>The start window&apos;s File menu: New Game, Open, Exit</source>
        <translation>Menu Plik okna startowego: Nowa gra, Otwórz, Zakończ</translation>
    </message>
    <message>
        <source>A puzzle: orange givens among white squares</source>
        <translation>Sudoku: pomarańczowe stałe wśród białych pól</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Zamyka strony pomocy</translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation>notatka %1</translation>
    </message>
</context>
<context>
    <name>PuzzleMenu</name>
    <message>
        <source>Pu&amp;zzle</source>
        <translation>&amp;Łamigłówka</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasyczna</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwa</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;rednia</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudna</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Ekspercka</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Łamigłówka &amp;dnia</translation>
    </message>
    <message>
        <source>Making the puzzle you chose.</source>
        <translation>Tworzę wybraną łamigłówkę.</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Ostatnie gry</translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation>Nie ukończono jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation>Ukończone gry: %1
Najlepszy czas: %2
Najlepszy wynik: %3</translation>
    </message>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation>Nie udało się odczytać twoich rekordów, więc rozpoczęto nowy zapis.<byte value="xd"/>Stary plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Ta gra nie została dodana do rekordów: %1.<byte value="xd"/>Zwolnij miejsce w %2; kolejna ukończona gra zostanie już zapisana.</translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation>Nie zapisano rekordów</translation>
    </message>
    <message>
        <source>another Sudoku Tessaro kept them locked</source>
        <translation>inna uruchomiona gra Sudoku Tessaro trzymała je zablokowane</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Sudoku Tessaro may not write %2. Make that file and its folder yours to write; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Ta gra nie została dodana do rekordów: %1.<byte value="xd"/>Sudoku Tessaro nie może zapisać %2. Nadaj sobie prawo zapisu do tego pliku i jego folderu; kolejna ukończona gra zostanie już zapisana.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Your records in %2 are kept as they were; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Ta gra nie została dodana do rekordów: %1.<byte value="xd"/>Twoje rekordy w %2 pozostają bez zmian; kolejna ukończona gra zostanie już zapisana.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudna</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspercka</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczna</translation>
    </message>
    <message>
        <source>Daily Puzzle, %1</source>
        <extracomment>%1 is the daily puzzle&apos;s grade.</extracomment>
        <translation>Łamigłówka dnia, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n finished, best time %2, best score %3</source>
        <extracomment>%1 is the kind of puzzle, %2 the best time, %3 the best score.</extracomment>
        <translation>
            <numerusform>%1: %n ukończona, najlepszy czas %2, najlepszy wynik %3</numerusform>
            <numerusform>%1: %n ukończone, najlepszy czas %2, najlepszy wynik %3</numerusform>
            <numerusform>%1: %n ukończonych, najlepszy czas %2, najlepszy wynik %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily streak: %n day(s), longest %1, last on %2</source>
        <extracomment>%1 is the longest streak, %2 the date of the last daily puzzle finished.</extracomment>
        <translation>
            <numerusform>Seria dzienna: %n dzień, najdłuższa %1, ostatnio %2</numerusform>
            <numerusform>Seria dzienna: %n dni, najdłuższa %1, ostatnio %2</numerusform>
            <numerusform>Seria dzienna: %n dni, najdłuższa %1, ostatnio %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Łamigłówka</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Tutorial </source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>back</source>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>dalej</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Zamyka strony pomocy</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation>Sudoku Tessaro wersja 1.0</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No program on this computer opens this address.</source>
        <translation>Żaden program na tym komputerze nie otwiera tego adresu.</translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation>Sudoku Tessaro - Zasady</translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation>Zasady Sudoku:</translation>
    </message>
    <message>
        <source>region</source>
        <translation>blok</translation>
    </message>
    <message>
        <source>column</source>
        <translation>kolumna</translation>
    </message>
    <message>
        <source>row</source>
        <translation>wiersz</translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation>Rozwiązane sudoku:</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation>1.  Każde puste pole trzeba wypełnić cyfrą od 1 do 9<byte value="xd"/><byte value="xd"/>2.  Każdy wiersz musi zawierać wszystkie cyfry od 1 do 9.<byte value="xd"/><byte value="xd"/>3.  Każda kolumna musi zawierać wszystkie cyfry od 1 do 9<byte value="xd"/><byte value="xd"/>4.  Każdy blok musi zawierać wszystkie cyfry od 1 do 9.</translation>
    </message>
    <message>
        <source>A solved puzzle with a region, a column and a row picked out</source>
        <translation>Rozwiązane sudoku z wyróżnionym blokiem, kolumną i wierszem</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Zamyka tę stronę</translation>
    </message>
</context>
<context>
    <name>help_rules3</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 3</source>
        <translation>Sudoku Tessaro - Samouczek 3</translation>
    </message>
    <message>
        <source>Click Restart to clear the board, and start again.</source>
        <translation>Kliknij Od nowa, aby wyczyścić planszę i zacząć jeszcze raz.</translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation>Kliknij Nowa gra, aby utworzyć nowe sudoku</translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation>Kliknij Otwórz, aby wczytać wcześniej zapisane sudoku.</translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation>Kliknij Zapisz, aby zapisać sudoku i bieżący czas.</translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation>Kliknij Drukuj arkusz, aby wydrukować sudoku lub rozwiązanie.</translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation>Kliknij Zakończ, aby zapisać grę i wyjść.</translation>
    </message>
    <message>
        <source>The board&apos;s File menu: Restart, New Game, Open, Save, Print Worksheet, Exit</source>
        <translation>Menu Plik planszy: Od nowa, Nowa gra, Otwórz, Zapisz, Drukuj arkusz, Zakończ</translation>
    </message>
</context>
<context>
    <name>help_rules4</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 4</source>
        <translation>Sudoku Tessaro - Samouczek 4</translation>
    </message>
    <message>
        <source>The Timer:</source>
        <translation>Zegar:</translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation>Zegar rusza, gdy tylko zostanie utworzone nowe sudoku lub </translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation>wczytane zapisane sudoku.</translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation>Zegar zatrzymuje się, gdy klikniesz:</translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation>Plik lub Pomoc</translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation>Gotowe, Nowe sudoku, Sprawdź lub Rozwiąż</translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation>Zegar rusza ponownie, gdy klikniesz sudoku lub przesuniesz nad nim wskaźnik myszy.</translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation>Zegar startuje od 00:00:00 po otwarciu sudoku z wersji 1.0.</translation>
    </message>
    <message>
        <source>The timer showing 00:00:03</source>
        <translation>Zegar pokazuje 00:00:03</translation>
    </message>
</context>
<context>
    <name>help_tutorial2</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 2</source>
        <translation>Sudoku Tessaro - Samouczek 2</translation>
    </message>
    <message>
        <source>Click done when you have completed the puzzle.</source>
        <translation>Kliknij GOTOWE, gdy ukończysz sudoku.</translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation>Kliknij POMÓŻ, gdy chcesz dostać kolejną „cyfrę stałą”</translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation>Kliknij SPRAWDŹ, gdy chcesz zobaczyć swoje błędy.</translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation>Kliknij ROZWIĄŻ, aby zobaczyć rozwiązanie.</translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation>Kliknij NOWE SUDOKU, aby utworzyć nowe sudoku.</translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation>Kliknij WYJDŹ - gdy chcesz wyjść i zapisać grę.</translation>
    </message>
    <message>
        <source>The board&apos;s buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT</source>
        <translation>Przyciski planszy: GOTOWE, POMÓŻ, SPRAWDŹ, ROZWIĄŻ, NOWE SUDOKU, WYJDŹ</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Drukuj arkusz</translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation>Nie można połączyć się z żadną drukarką: nie udało się wczytać biblioteki drukowania %1.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation>Nie można połączyć się z żadną drukarką: połączenie z serwerem wydruku %1 nie powiodło się.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation>Nie można połączyć się z żadną drukarką: połączenie z serwerem wydruku %1 nie powiodło się: „%2”.</translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation>Nie można połączyć się z żadną drukarką: serwer wydruku %1 nie odpowiedział w ciągu %2 s.</translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation>Nie skonfigurowano żadnej drukarki: serwer wydruku %1 nie ma drukarki domyślnej.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation>Serwer wydruku %1 odrzucił arkusz.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation>Serwer wydruku %1 odrzucił arkusz z komunikatem „%2”.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation>Drukarka %1 odrzuciła arkusz.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation>Drukarka %1 odrzuciła arkusz z komunikatem „%2”.</translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation>Zamiast tego arkusz zapisano jako pliki PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Zamiast tego arkusz zapisano jako plik PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation>Zamiast tego resztę arkusza zapisano jako pliki PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Zamiast tego resztę arkusza zapisano jako plik PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation>Skonfiguruj drukarkę lub sprawdź, czy można zapisywać w tym folderze, a potem wydrukuj arkusz ponownie.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Nie udało się też zapisać arkusza jako plików PDF w tym folderze:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Nie udało się też zapisać arkusza jako pliku PDF w tym folderze:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation>Nie udało się też zapisać reszty arkusza jako plików PDF w tym folderze:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Nie udało się też zapisać reszty arkusza jako pliku PDF w tym folderze:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation>Zamiast tego tylko część udało się zapisać jako plik PDF:<byte value="xd"/>%1<byte value="xd"/>Reszty nie udało się zapisać w tym folderze:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation>Zamiast tego tylko część udało się zapisać jako pliki PDF:<byte value="xd"/>%1<byte value="xd"/>Reszty nie udało się zapisać w tym folderze:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>Drukarka %1 jest wstrzymana: arkusz czeka w kolejce i zostanie wydrukowany po wznowieniu drukarki w systemowych ustawieniach drukarek.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>Drukarka %1 jest wstrzymana: wysłane do niej strony czekają w kolejce i zostaną wydrukowane po wznowieniu drukarki w systemowych ustawieniach drukarek.</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation>Wysyłanie arkusza do drukarki…</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation>Sudoku Tessaro - Drukowanie</translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation>Nie udało się przygotować arkusza do druku, więc nic nie zostało wydrukowane ani zapisane. Wydrukuj arkusz ponownie.</translation>
    </message>
    <message>
        <source>Files here whose names this system cannot spell:</source>
        <translation>Pliki w tym folderze, których nazw ten system nie potrafi zapisać:</translation>
    </message>
    <message>
        <source>%1 is not a settings file Sudoku Tessaro wrote, so it was renamed %2 and the options start from their defaults.</source>
        <extracomment>On the standard error at start. %1 is the settings file, %2 the name it was given.</extracomment>
        <translation>%1 nie jest plikiem ustawień zapisanym przez Sudoku Tessaro, więc zmieniono jego nazwę na %2, a opcje wracają do wartości domyślnych.</translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation>Utworzono o %1, %2</translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation>Data: %1, %2 Nr sudoku:_______</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Numer sudoku:</translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation>Sudoku Tessaro: %1</translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation>Numer sudoku: %1</translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation>Sudoku Tessaro - plansza</translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation>Sudoku Tessaro - rozwiązanie</translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation>Sudoku Tessaro: Rozwiązanie</translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation>Sudoku wydrukowane z Sudoku Tessaro możesz rozwiązywać i kopiować dla rodziny, znajomych lub klasy. Prosimy, nie sprzedawaj ich ani nie publikuj bez zgody twórców.</translation>
    </message>
</context>
</TS>
