<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation>Sudoku Tessaro, ein Sudoku-Spiel für einen Spieler.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation>Ein gespeichertes Spiel (.sku), das nach dem Intro geöffnet wird.</translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation>es kann nur eine Spieldatei geöffnet werden.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name of the saved game in the command line&apos;s usage, &quot;Usage: sudoku-tessaro [options] [game]&quot;.</extracomment>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>ExplainStep</name>
    <message>
        <source>Full house</source>
        <translation>Letzte freie Zelle</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Versteckter Einer</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Nackter Einer</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Zeigendes Paar</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Beanspruchung</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Nacktes Paar</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Verstecktes Paar</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Nacktes Tripel</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Verstecktes Tripel</translation>
    </message>
    <message>
        <source>XY-wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>Nacktes Quartett</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Verstecktes Quartett</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Einfaches Färben</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-Kette</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Alternierende Kette</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>Z%1S%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 (rating %2): look at %3.</source>
        <extracomment>%1 is a technique&apos;s name, %2 its rating, %3 the rows, columns, boxes or cells.</extracomment>
        <translation>%1 (Wertung %2): Sieh dir %3 an.</translation>
    </message>
    <message>
        <source>the ringed candidates %1 cause it. </source>
        <extracomment>The candidates are drawn ringed on the board.</extracomment>
        <translation>die eingekreisten Kandidaten %1 bewirken ihn. </translation>
    </message>
    <message>
        <source>It places %1 in %2.</source>
        <extracomment>The digit is drawn in a square on the board.</extracomment>
        <translation>Er setzt %1 in %2.</translation>
    </message>
    <message>
        <source>It removes the crossed-out %1.</source>
        <extracomment>The candidates are drawn crossed out on the board.</extracomment>
        <translation>Er streicht die durchgekreuzten %1.</translation>
    </message>
    <message>
        <source>%1 placed in %2.</source>
        <translation>%1 in %2 gesetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) removed.</source>
        <translation>
            <numerusform>%n Kandidat gestrichen.</numerusform>
            <numerusform>%n Kandidaten gestrichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.</source>
        <translation>Die %1 in %2 ist falsch: Keine Lösung dieses Rätsels lässt sie zu. Nimm sie zuerst heraus.</translation>
    </message>
    <message>
        <source>No step of logic leads on from here. HINT (F3) fills in a cell for you.</source>
        <translation>Von hier führt kein logischer Schritt weiter. TIPP (F3) füllt eine Zelle für dich aus.</translation>
    </message>
    <message>
        <source>Every cell is filled: press DONE.</source>
        <translation>Jede Zelle ist ausgefüllt: Drücke FERTIG.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation>Zeile %1 enthält keine Zahl.</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>Zeile %1 enthält „%2“, das ist keine Zahl.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation>Die Datei endet nach Zeile %1, ein gespeichertes Spiel hat aber %2 Zeilen.</translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation>Zeile %1 enthält den Zeitwert %2, der größer ist, als eine Spieluhr fassen kann.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation>Zeile %1 enthält %2, das ist weder ein Zeitwert (30000 oder mehr) noch eine Lösungsziffer von 1 bis 9.</translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation>Zeile %1 enthält die Lösungsziffer %2, Lösungsziffern gehen aber nur von 1 bis 9.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>Das ist ein Ordner oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Datei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation>Ö&amp;ffnen </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation>Sudoku-&amp;Geschichte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation>Danke, dass du Sudoku Tessaro gespielt hast</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Auf Wiedersehen</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation>Sudoku-Dateien (*.SKU *.sku)</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Das Spiel in %1 konnte nicht geöffnet werden.<byte value="xd"/>%2<byte value="xd"/>Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation>Spiel nicht geöffnet</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation>Sudoku Tessaro darf den Ordner nicht lesen, in dem die Datei liegt (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation>Der Name oder Pfad der Datei ist länger, als das System erlaubt.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation>Sudoku Tessaro darf die Datei nicht lesen (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation>Das Spiel in %1 konnte nicht geöffnet werden.<byte value="xd"/>%2<byte value="xd"/>Es gibt noch eine Kopie, die Sudoku Tessaro am %4 um %3 gesichert hat. Möchtest du diese Kopie öffnen?</translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation>Das Spiel in %1 wurde ohne seine Notizen geöffnet, weil sie nicht gelesen werden konnten.<byte value="xd"/>%2<byte value="xd"/>Trage sie bei Bedarf neu ein; beim nächsten Speichern werden sie neu gesichert.</translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation>Notizen nicht geöffnet</translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation>Die Notizen enden nach Zeile %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation>Zeile %1 enthält keine Notizen.</translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation>Zeile %1 enthält Notizen für eine Vorgabe.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro</source>
        <translation>Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro was stopped while saving it.</source>
        <translation>Sudoku Tessaro wurde beim Speichern dieser Datei unterbrochen.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s section ends after line %1.</source>
        <translation>Der Abschnitt des Rätsels endet nach Zeile %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold the puzzle&apos;s kind, grade or date.</source>
        <translation>Zeile %1 enthält nicht Art, Stufe oder Datum des Rätsels.</translation>
    </message>
    <message>
        <source>Line %1 does not hold a row of the puzzle&apos;s givens.</source>
        <translation>Zeile %1 enthält keine Reihe der Vorgaben des Rätsels.</translation>
    </message>
    <message>
        <source>Line %1 holds a given where the board has none.</source>
        <translation>Zeile %1 nennt eine Vorgabe, wo das Spielfeld keine hat.</translation>
    </message>
    <message>
        <source>The game in %1 was opened as a classic puzzle: its grade could not be read.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with the section that tells its kind of puzzle.</extracomment>
        <translation>Das Spiel in %1 wurde als klassisches Rätsel geöffnet, weil seine Stufe nicht gelesen werden konnte.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Grade not opened</source>
        <translation>Stufe nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message numerus="yes">
        <source>There are  %n blanks</source>
        <extracomment>%n is the number of blanks.</extracomment>
        <translation>
            <numerusform>Es ist noch %n Feld leer</numerusform>
            <numerusform>Es sind noch %n Felder leer</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation>Das Rätsel ist fehlerhaft.</translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation>Du hast einen Fehler gemacht.</translation>
    </message>
    <message numerus="yes">
        <source>You have made %n mistakes.</source>
        <extracomment>%n is the number of mistakes, two or more.</extracomment>
        <translation>
            <numerusform>Du hast %n Fehler gemacht.</numerusform>
            <numerusform>Du hast %n Fehler gemacht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation>Das Rätsel ist richtig gelöst.</translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation>Alle Felder sind ausgefüllt und richtig. Drücke FERTIG, um das Rätsel abzuschließen.</translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation>Das Rätsel ist unvollständig</translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation>Das Rätsel ist unvollständig. </translation>
    </message>
    <message>
        <source> Paused </source>
        <translation> Pausiert </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>TIPP</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation>NEUES RÄTSEL</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>Vorgabe %1</translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation>%1, als falsch markiert</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation>Sudoku-&amp;Geschichte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation>Soll ich dir zeigen, wo?</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation>Das Rätsel lösen.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation>Soll ich es lösen?</translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation>Lösung des Rätsels</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>Neues Rätsel?</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation>Das Rätsel wurde mit Tipps gelöst. Noch einmal spielen?</translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation>Du bist ein waschechtes Genie. Deine Punktzahl:%1 von 100.<byte value="xd"/>Möchtest du noch einmal spielen?</translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation>Das Rätsel ist gelöst</translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation>Möchtest du das Spiel beenden?</translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation>SKU-Dateien (*.sku)</translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation>Ein dort zuvor gespeichertes Spiel ist unverändert.</translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation>Das Spiel wurde nicht gespeichert.<byte value="xd"/>Sudoku Tessaro konnte %1 nicht schreiben: %2.<byte value="xd"/>%3 Wähle einen anderen Ordner oder Namen und speichere erneut.</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Spiel nicht gespeichert</translation>
    </message>
    <message>
        <source>my game</source>
        <translation>mein Spiel</translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>die Sicherheitskopie in %1 konnte vorher nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation>Die Datei enthält jetzt womöglich nur einen Teil des Spiels; das ganze Spiel ist in einer Kopie gesichert, die Sudoku Tessaro beim nächsten Öffnen der Datei anbietet.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation>%1 doppelt in %2</translation>
    </message>
    <message numerus="yes">
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;, and the form follows how many there are.</extracomment>
        <translation>
            <numerusform>Notiz %1</numerusform>
            <numerusform>Notizen %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>&amp;Notizmodus</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation>&amp;Kandidaten eintragen</translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation>&amp;Alle Notizen löschen</translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation>Notizen bei &amp;Eingabe entfernen</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Zeile, Spalte und &amp;Block hervorheben</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation>Gleiche &amp;Ziffern hervorheben</translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation>Kon&amp;flikte anzeigen</translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation>Rek&amp;orde</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation>NOTIZMODUS</translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation>Notizmodus</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Row %1 givens: %2</source>
        <translation>Vorgaben in Zeile %1: %2</translation>
    </message>
    <message>
        <source>Column %1 givens: %2</source>
        <translation>Vorgaben in Spalte %1: %2</translation>
    </message>
    <message>
        <source>Region givens: %1</source>
        <translation>Vorgaben im Block: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>What a screen reader hears after HINT; %1 is the cell and its digit, &quot;row 3, column 5: 7&quot;.</extracomment>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Marked wrong: %1</source>
        <extracomment>What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells, &quot;row 1, column 2: 7; row 4, column 5: 3&quot;.</extracomment>
        <translation>Als falsch markiert: %1</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>Schritt e&amp;rklären</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation>Ich bin gleich so weit ...</translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation>Etwas länger als gedacht.</translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation>Ich gebe mein Bestes, bitte hab etwas Geduld.</translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation>Das ist eine ziemlich harte Nuss. Hmmm.</translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation>Vielleicht holst du dir inzwischen etwas zu trinken.</translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation>Ich habe nur ein kleines Gehirn, bitte hab Nachsicht mit mir.</translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation>Ich bin fast so weit. Die Lösung ist gleich um die Ecke.</translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation>Das ist wirklich knifflig. Warte bitte noch eine Minute.</translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation>Ich komme ins Schwitzen. Ich glaube, ich schalte den Turbo ein. Ah ja, das ist es, heureka! :-)</translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation>Rätsel wird erstellt</translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation>Das kann eine Weile dauern.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation>Ich hab&apos;s gelöst. Hier ist das Rätsel.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>By the Tessaro team</source>
        <translation>Vom Tessaro-Team</translation>
    </message>
</context>
<context>
    <name>Get_info</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation>Du kannst beide Felder leer lassen.</translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation>Leider ist hier nur wenig Platz.</translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation>Arbeitsblatt drucken - Titel und Rätselnummer</translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Rätselnummer:</translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation>Klicke auf OK, wenn du fertig bist. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation>Ein Klick wechselt zwischen Ja und Nein.</translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation>Soll ich das Rätsel drucken?</translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation>Soll ich die Lösung drucken?</translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation>Ein Klick wechselt zwischen Ja und Nein</translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation>Titel für den Ausdruck eingeben</translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation>Rätselnummer eingeben</translation>
    </message>
    <message>
        <source>The only way out of this window; Return presses it from anywhere.</source>
        <translation>Der einzige Weg aus diesem Fenster; die Eingabetaste drückt ihn von überall.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation>Sudoku ist ein Rätselspiel, das logisches Denken und genaues Hinsehen fordert. Beim Sudoku suchst du Zeilen, Spalten und Blöcke mit den Augen ab und achtest darauf, dass sich nichts wiederholt. Um das Rätsel zu lösen, musst du vorher prüfen, ob die gewählte Zahl ins Rätsel passt, ohne dass sie sich in einer Zeile, Spalte oder einem Block wiederholt.</translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation>Das Wort Sudoku ist japanisch und bedeutet „die Zahlen müssen einzeln bleiben“: Jede Zahl darf nur einmal vorkommen. Die Idee hinter dem Rätsel geht auf die Zahlenquadrate zurück, mit denen man sich im Europa des 18. Jahrhunderts beschäftigte, und in der heutigen Form erschien das Rätsel erstmals in den 1970er-Jahren in einer Rätselzeitschrift.</translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation>1986 erschien das Rätsel in Japan und wurde dort schnell beliebt. Bald druckten Zeitungen in mehreren Ländern eigene Versionen. Diese Version beruht auf der japanischen Version von 1986.</translation>
    </message>
    <message>
        <source>A solved puzzle</source>
        <translation>Ein gelöstes Rätsel</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Schließt diese Seite</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - History</source>
        <translation>Sudoku Tessaro - Geschichte</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Click any of the white squares to start entering numbers.<byte value="xd"/>The orange squares are hints (known as givens), they cannot be changed.<byte value="xd"/><byte value="xd"/>You can use the TAB key to move between adjacent white squares.<byte value="xd"/>All other letter keys are disabled.</source>
        <translation>Klicke auf ein weißes Feld, um Zahlen einzugeben.<byte value="xd"/>Die orangefarbenen Felder sind Hinweise (sogenannte Vorgaben); sie lassen sich nicht ändern.<byte value="xd"/><byte value="xd"/>Mit der Tab-Taste springst du zwischen benachbarten weißen Feldern.<byte value="xd"/>Alle anderen Buchstabentasten sind gesperrt.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Tutorial 1</source>
        <translation>Sudoku Tessaro - Anleitung 1</translation>
    </message>
    <message>
        <source>Tutorial:</source>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <source>To start a new game select New Game.</source>
        <translation>Für ein neues Spiel wähle Neues Spiel.</translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation>Für ein gespeichertes Spiel wähle Öffnen.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation>Für ein neues Spiel klicke auf Neues Spiel.</translation>
    </message>
    <message>
        <source>The start window&apos;s File menu: New Game, Open, Exit</source>
        <translation>Das Menü „Datei“ des Startfensters: Neues Spiel, Öffnen, Beenden</translation>
    </message>
    <message>
        <source>A puzzle: orange givens among white squares</source>
        <translation>Ein Rätsel: orange Vorgaben zwischen weißen Feldern</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Schließt die Hilfeseiten</translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation>Notiz %1</translation>
    </message>
</context>
<context>
    <name>PuzzleMenu</name>
    <message>
        <source>Pu&amp;zzle</source>
        <translation>Rät&amp;sel</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>&amp;Tagesrätsel</translation>
    </message>
    <message>
        <source>Making the puzzle you chose.</source>
        <translation>Das gewählte Rätsel wird erstellt.</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation>Deine Rekorde konnten nicht gelesen werden, daher wurde eine neue Liste begonnen.<byte value="xd"/>Die alte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Dieses Spiel wurde nicht in deine Rekorde aufgenommen: %1.<byte value="xd"/>Schaffe Platz in %2; das nächste abgeschlossene Spiel wird dann wieder erfasst.</translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation>Rekorde nicht gespeichert</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Letzte Spiele</translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation>Noch kein Spiel abgeschlossen.</translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation>Abgeschlossene Spiele: %1
Beste Zeit: %2
Beste Punktzahl: %3</translation>
    </message>
    <message>
        <source>another Sudoku Tessaro kept them locked</source>
        <translation>ein anderes Sudoku Tessaro hielt sie gesperrt</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Sudoku Tessaro may not write %2. Make that file and its folder yours to write; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Dieses Spiel wurde nicht in deine Rekorde aufgenommen: %1.<byte value="xd"/>Sudoku Tessaro darf %2 nicht schreiben. Gib dir Schreibrechte für diese Datei und ihren Ordner; das nächste abgeschlossene Spiel wird dann wieder erfasst.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Your records in %2 are kept as they were; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Dieses Spiel wurde nicht in deine Rekorde aufgenommen: %1.<byte value="xd"/>Deine Rekorde in %2 bleiben unverändert; das nächste abgeschlossene Spiel wird dann wieder erfasst.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Daily Puzzle, %1</source>
        <extracomment>%1 is the daily puzzle&apos;s grade.</extracomment>
        <translation>Tagesrätsel, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n finished, best time %2, best score %3</source>
        <extracomment>%1 is the kind of puzzle, %2 the best time, %3 the best score.</extracomment>
        <translation>
            <numerusform>%1: %n beendet, Bestzeit %2, beste Punktzahl %3</numerusform>
            <numerusform>%1: %n beendet, Bestzeit %2, beste Punktzahl %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily streak: %n day(s), longest %1, last on %2</source>
        <extracomment>%1 is the longest streak, %2 the date of the last daily puzzle finished.</extracomment>
        <translation>
            <numerusform>Tagesserie: %n Tag, längste %1, zuletzt am %2</numerusform>
            <numerusform>Tagesserie: %n Tage, längste %1, zuletzt am %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Tutorial </source>
        <translation>Anleitung </translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Schließt die Hilfeseiten</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation>Sudoku Tessaro Version 1.0</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No program on this computer opens this address.</source>
        <translation>Kein Programm auf diesem Computer öffnet diese Adresse.</translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation>Sudoku Tessaro - Regeln</translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation>Spielregeln:</translation>
    </message>
    <message>
        <source>region</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation>Gelöstes Rätsel:</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation>1.  Jedes leere Feld muss eine Zahl von eins bis neun erhalten<byte value="xd"/><byte value="xd"/>2.  Jede Zeile muss alle Zahlen von eins bis neun enthalten.<byte value="xd"/><byte value="xd"/>3.  Jede Spalte muss alle Zahlen von eins bis neun enthalten<byte value="xd"/><byte value="xd"/>4.  Jeder Block muss alle Zahlen von eins bis neun enthalten.</translation>
    </message>
    <message>
        <source>A solved puzzle with a region, a column and a row picked out</source>
        <translation>Ein gelöstes Rätsel, in dem ein Block, eine Spalte und eine Zeile hervorgehoben sind</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Schließt diese Seite</translation>
    </message>
</context>
<context>
    <name>help_rules3</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 3</source>
        <translation>Sudoku Tessaro - Anleitung 3</translation>
    </message>
    <message>
        <source>Click Restart to clear the board, and start again.</source>
        <translation>Klicke auf Neustart, um das Spielfeld zu leeren und neu zu beginnen.</translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation>Klicke auf Neues Spiel, um ein neues Rätsel zu erstellen</translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation>Klicke auf Öffnen, um ein gespeichertes Rätsel zu laden.</translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation>Klicke auf Speichern, um dein Rätsel samt Zeit zu speichern.</translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation>Klicke auf Arbeitsblatt drucken, um Rätsel oder Lösung zu drucken. </translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation>Klicke auf Beenden, um das Spiel zu speichern und zu beenden.</translation>
    </message>
    <message>
        <source>The board&apos;s File menu: Restart, New Game, Open, Save, Print Worksheet, Exit</source>
        <translation>Das Menü „Datei“ des Spielbretts: Neustart, Neues Spiel, Öffnen, Speichern, Arbeitsblatt drucken, Beenden</translation>
    </message>
</context>
<context>
    <name>help_rules4</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 4</source>
        <translation>Sudoku Tessaro - Anleitung 4</translation>
    </message>
    <message>
        <source>The Timer:</source>
        <translation>Die Uhr:</translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation>Die Uhr läuft los, sobald ein neues Rätsel erstellt oder ein </translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation>gespeichertes Rätsel geladen wurde.</translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation>Die Uhr hält an bei einem Klick auf:</translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation>Datei oder Hilfe</translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation>Fertig, Neues Rätsel, Prüfen oder Lösen</translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation>Die Uhr läuft weiter, sobald du auf das Rätsel klickst oder die Maus darüber bewegst.</translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation>Öffnest du ein Rätsel von Version 1.0, beginnt die Uhr bei 00:00:00. </translation>
    </message>
    <message>
        <source>The timer showing 00:00:03</source>
        <translation>Die Uhr zeigt 00:00:03</translation>
    </message>
</context>
<context>
    <name>help_tutorial2</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 2</source>
        <translation>Sudoku Tessaro - Anleitung 2</translation>
    </message>
    <message>
        <source>Click done when you have completed the puzzle.</source>
        <translation>Klicke auf Fertig, wenn du das Rätsel ausgefüllt hast.</translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation>Klicke auf Tipp, wenn du eine weitere „Vorgabe“ möchtest</translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation>Klicke auf Prüfen, wenn du deine Fehler sehen möchtest.</translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation>Klicke auf Lösen, um die Lösung zu sehen.</translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation>Klicke auf Neues Rätsel, um ein neues Rätsel zu erstellen.</translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation>Klicke auf Ende, um das Spiel zu speichern und zu beenden.</translation>
    </message>
    <message>
        <source>The board&apos;s buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT</source>
        <translation>Die Knöpfe des Spielbretts: FERTIG, TIPP, PRÜFEN, LÖSEN, NEUES RÄTSEL, ENDE</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation>Kein Drucker erreichbar: Die Druckbibliothek %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation>Kein Drucker erreichbar: Die Verbindung zum Druckserver unter %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation>Kein Drucker erreichbar: Die Verbindung zum Druckserver unter %1 ist fehlgeschlagen: „%2“.</translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation>Kein Drucker erreichbar: Der Druckserver unter %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation>Kein Drucker eingerichtet: Der Druckserver unter %1 hat keinen Standarddrucker.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation>Der Druckserver unter %1 hat das Arbeitsblatt abgelehnt.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation>Der Druckserver unter %1 hat das Arbeitsblatt mit der Meldung „%2“ abgelehnt.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation>Der Drucker %1 hat das Arbeitsblatt abgelehnt.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation>Der Drucker %1 hat das Arbeitsblatt mit der Meldung „%2“ abgelehnt.</translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation>Das Arbeitsblatt wurde stattdessen als PDF-Dateien gespeichert:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Das Arbeitsblatt wurde stattdessen als PDF-Datei gespeichert:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation>Der Rest des Arbeitsblatts wurde stattdessen als PDF-Dateien gespeichert:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Der Rest des Arbeitsblatts wurde stattdessen als PDF-Datei gespeichert:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation>Richte einen Drucker ein oder prüfe, ob in diesen Ordner geschrieben werden kann, und drucke das Arbeitsblatt dann erneut.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Das Arbeitsblatt konnte auch nicht als PDF-Dateien in diesem Ordner gespeichert werden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Das Arbeitsblatt konnte auch nicht als PDF-Datei in diesem Ordner gespeichert werden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation>Der Rest des Arbeitsblatts konnte auch nicht als PDF-Dateien in diesem Ordner gespeichert werden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Der Rest des Arbeitsblatts konnte auch nicht als PDF-Datei in diesem Ordner gespeichert werden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation>Stattdessen konnte nur ein Teil davon als PDF-Datei gespeichert werden:<byte value="xd"/>%1<byte value="xd"/>Der Rest konnte in diesem Ordner nicht gespeichert werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation>Stattdessen konnte nur ein Teil davon als PDF-Dateien gespeichert werden:<byte value="xd"/>%1<byte value="xd"/>Der Rest konnte in diesem Ordner nicht gespeichert werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>Der Drucker %1 ist angehalten: Das Arbeitsblatt wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker in den Druckereinstellungen des Systems fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>Der Drucker %1 ist angehalten: Die an ihn gesendeten Blätter warten in seiner Warteschlange und werden gedruckt, sobald der Drucker in den Druckereinstellungen des Systems fortgesetzt wird.</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation>Das Arbeitsblatt wird an den Drucker gesendet …</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation>Sudoku Tessaro - Drucken</translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation>Das Arbeitsblatt konnte nicht für den Druck aufbereitet werden, daher wurde nichts gedruckt oder gespeichert. Drucke das Arbeitsblatt erneut.</translation>
    </message>
    <message>
        <source>Files here whose names this system cannot spell:</source>
        <translation>Dateien hier, deren Namen dieses System nicht schreiben kann:</translation>
    </message>
    <message>
        <source>%1 is not a settings file Sudoku Tessaro wrote, so it was renamed %2 and the options start from their defaults.</source>
        <extracomment>On the standard error at start. %1 is the settings file, %2 the name it was given.</extracomment>
        <translation>%1 ist keine Einstellungsdatei von Sudoku Tessaro, daher wurde sie in %2 umbenannt, und die Optionen beginnen mit ihren Standardwerten.</translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation>Erstellt um %1 am %2</translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation>Erstellt: %1, %2 Rätselnummer:_______</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Rätselnummer:</translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation>Sudoku Tessaro :%1</translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation>Rätselnummer: %1</translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation>Sudoku-Tessaro-Rätsel</translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation>Sudoku-Tessaro-Lösung</translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation>Sudoku Tessaro : Lösung</translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation>Mit Sudoku Tessaro gedruckte Rätsel gehören dir: Du darfst sie lösen und für Familie, Freunde oder den Unterricht kopieren. Bitte verkaufe oder veröffentliche sie nicht ohne Erlaubnis der Urheber.</translation>
    </message>
</context>
</TS>
