<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation>Sudoku Tessaro, een Sudoku-spel voor één speler.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Toont deze hulptekst.</translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation>Een opgeslagen spel (.sku) dat na de intro wordt geopend.</translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation>er kan maar één spelbestand worden geopend.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name of the saved game in the command line&apos;s usage, &quot;Usage: sudoku-tessaro [options] [game]&quot;.</extracomment>
        <translation>spel</translation>
    </message>
</context>
<context>
    <name>ExplainStep</name>
    <message>
        <source>Full house</source>
        <translation>Laatste vrije vakje</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Verborgen enkele</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Naakte enkele</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Aanwijzend</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Claimend</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Naakt paar</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Verborgen paar</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Naakt drietal</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Verborgen drietal</translation>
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
        <translation>Naakt viertal</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Verborgen viertal</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Eenvoudig kleuren</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-keten</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-keten</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Afwisselende keten</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>r%1k%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 (rating %2): look at %3.</source>
        <extracomment>%1 is a technique&apos;s name, %2 its rating, %3 the rows, columns, boxes or cells.</extracomment>
        <translation>%1 (waardering %2): kijk naar %3.</translation>
    </message>
    <message>
        <source>the ringed candidates %1 cause it. </source>
        <extracomment>The candidates are drawn ringed on the board.</extracomment>
        <translation>de omcirkelde kandidaten %1 veroorzaken hem. </translation>
    </message>
    <message>
        <source>It places %1 in %2.</source>
        <extracomment>The digit is drawn in a square on the board.</extracomment>
        <translation>Hij plaatst %1 in %2.</translation>
    </message>
    <message>
        <source>It removes the crossed-out %1.</source>
        <extracomment>The candidates are drawn crossed out on the board.</extracomment>
        <translation>Hij schrapt de doorgekruiste %1.</translation>
    </message>
    <message>
        <source>%1 placed in %2.</source>
        <translation>%1 geplaatst in %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) removed.</source>
        <translation>
            <numerusform>%n kandidaat geschrapt.</numerusform>
            <numerusform>%n kandidaten geschrapt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.</source>
        <translation>De %1 in %2 is fout: geen enkele oplossing van deze puzzel laat hem toe. Haal hem eerst weg.</translation>
    </message>
    <message>
        <source>No step of logic leads on from here. HINT (F3) fills in a cell for you.</source>
        <translation>Vanaf hier leidt geen logische stap verder. TIP (F3) vult een vakje voor je in.</translation>
    </message>
    <message>
        <source>Every cell is filled: press DONE.</source>
        <translation>Alle vakjes zijn gevuld: druk op KLAAR.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation>Regel %1 bevat geen getal.</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>Regel %1 bevat “%2”, en dat is geen getal.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation>Het bestand eindigt na regel %1, maar een opgeslagen spel heeft %2 regels.</translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation>Regel %1 bevat de tijdwaarde %2, en dat is meer dan een spelklok kan bijhouden.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation>Regel %1 bevat %2, en dat is geen tijdwaarde (30000 of meer) en ook geen oplossingscijfer van 1 tot en met 9.</translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation>Regel %1 bevat het oplossingscijfer %2, maar oplossingscijfers lopen van 1 tot en met 9.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>Het is een map of een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Het bestand kon niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation>&amp;Openen </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regels</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Uitleg</translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation>&amp;Geschiedenis van Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation>Bedankt voor het spelen van Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Tot ziens</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation>Sudoku-bestanden (*.SKU *.sku)</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Het spel in %1 kon niet worden geopend.<byte value="xd"/>%2<byte value="xd"/>Er is niets veranderd.</translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation>Spel niet geopend</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation>Sudoku Tessaro mag de map waarin het bestand staat niet lezen (toegang geweigerd).</translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation>De naam of het pad van het bestand is langer dan het systeem toestaat.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation>Sudoku Tessaro mag het bestand niet lezen (toegang geweigerd).</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation>Het spel in %1 kon niet worden geopend.<byte value="xd"/>%2<byte value="xd"/>Er is nog een kopie die Sudoku Tessaro op %4 om %3 heeft bewaard. Wil je die kopie openen?</translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation>Het spel in %1 is geopend zonder de notities, want die konden niet worden gelezen.<byte value="xd"/>%2<byte value="xd"/>Vul ze opnieuw in als je ze nodig hebt; bij de volgende keer opslaan worden ze weer bewaard.</translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation>Notities niet geopend</translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation>De notities eindigen na regel %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation>Regel %1 bevat geen notities.</translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation>Regel %1 bevat notities voor een gegeven cijfer.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro</source>
        <translation>Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro was stopped while saving it.</source>
        <translation>Sudoku Tessaro werd onderbroken tijdens het opslaan ervan.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s section ends after line %1.</source>
        <translation>Het gedeelte van de puzzel houdt op na regel %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold the puzzle&apos;s kind, grade or date.</source>
        <translation>Regel %1 bevat niet het soort, niveau of de datum van de puzzel.</translation>
    </message>
    <message>
        <source>Line %1 does not hold a row of the puzzle&apos;s givens.</source>
        <translation>Regel %1 bevat geen rij van de gegeven cijfers van de puzzel.</translation>
    </message>
    <message>
        <source>Line %1 holds a given where the board has none.</source>
        <translation>Regel %1 noemt een gegeven cijfer waar het bord er geen heeft.</translation>
    </message>
    <message>
        <source>The game in %1 was opened as a classic puzzle: its grade could not be read.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with the section that tells its kind of puzzle.</extracomment>
        <translation>Het spel in %1 is geopend als klassieke puzzel: het niveau kon niet worden gelezen.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Grade not opened</source>
        <translation>Niveau niet geopend</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message numerus="yes">
        <source>There are  %n blanks</source>
        <extracomment>%n is the number of blanks.</extracomment>
        <translation>
            <numerusform>Er is nog %n leeg vakje</numerusform>
            <numerusform>Er zijn nog %n lege vakjes</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation>De puzzel bevat fouten.</translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation>Je hebt een fout gemaakt.</translation>
    </message>
    <message numerus="yes">
        <source>You have made %n mistakes.</source>
        <extracomment>%n is the number of mistakes, two or more.</extracomment>
        <translation>
            <numerusform>Je hebt %n fout gemaakt.</numerusform>
            <numerusform>Je hebt %n fouten gemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation>De puzzel is goed opgelost.</translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation>Alle vakjes zijn ingevuld en goed. Klik op KLAAR om de puzzel af te ronden.</translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation>De puzzel is nog niet af</translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation>De puzzel is nog niet af. </translation>
    </message>
    <message>
        <source> Paused </source>
        <translation> Pauze </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Werkblad afdrukken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>CONTROLE</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>LOS OP</translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation>NIEUWE PUZZEL</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>gegeven cijfer %1</translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation>%1, gemarkeerd als fout</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regels</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Uitleg</translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation>&amp;Geschiedenis van Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation>Zal ik je laten zien waar?</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation>De puzzel oplossen.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation>Zal ik hem oplossen?</translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation>Oplossing van de puzzel</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>Nieuwe puzzel?</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation>De puzzel is met tips opgelost. Nog een keer spelen?</translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation>Je bent een officieel erkend genie. Je score:%1 van de 100.<byte value="xd"/>Wil je nog een keer spelen?</translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation>De puzzel is opgelost</translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation>Wil je stoppen?</translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation>SKU-bestanden (*.sku)</translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation>Een spel dat daar eerder was opgeslagen, is niet veranderd.</translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation>Het spel is niet opgeslagen.<byte value="xd"/>Sudoku Tessaro kon %1 niet schrijven: %2.<byte value="xd"/>%3 Kies een andere map of naam en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Spel niet opgeslagen</translation>
    </message>
    <message>
        <source>my game</source>
        <translation>mijn spel</translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>de reservekopie in %1 kon niet eerst worden geschreven (%2)</translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation>Het bestand bevat nu misschien maar een deel van het spel; het hele spel staat in een kopie die Sudoku Tessaro aanbiedt als je het bestand weer opent.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation>%1 dubbel in %2</translation>
    </message>
    <message numerus="yes">
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;, and the form follows how many there are.</extracomment>
        <translation>
            <numerusform>notitie %1</numerusform>
            <numerusform>notities %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>&amp;Notitiemodus</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation>&amp;Kandidaten invullen</translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation>&amp;Alle notities wissen</translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation>Notities wissen bij &amp;invoer</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Rij, kolom en &amp;blok markeren</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation>Zelfde &amp;cijfers markeren</translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation>Con&amp;flicten tonen</translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation>NOTITIEMODUS</translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation>Notitiemodus</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>kolom %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>rij %1: %2</translation>
    </message>
    <message>
        <source>Row %1 givens: %2</source>
        <translation>Gegeven cijfers in rij %1: %2</translation>
    </message>
    <message>
        <source>Column %1 givens: %2</source>
        <translation>Gegeven cijfers in kolom %1: %2</translation>
    </message>
    <message>
        <source>Region givens: %1</source>
        <translation>Gegeven cijfers in het blok: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>What a screen reader hears after HINT; %1 is the cell and its digit, &quot;row 3, column 5: 7&quot;.</extracomment>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>Marked wrong: %1</source>
        <extracomment>What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells, &quot;row 1, column 2: 7; row 4, column 5: 3&quot;.</extracomment>
        <translation>Als fout gemarkeerd: %1</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>Stap &amp;uitleggen</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Uitleg</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation>Ik ben zo klaar...</translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation>Iets langer dan ik dacht.</translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation>Ik doe mijn best, even geduld alsjeblieft.</translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation>Dit is een behoorlijk lastige. Hmmm.</translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation>Misschien kun je intussen iets te drinken pakken.</translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation>Ik heb maar een klein brein, heb even geduld met me.</translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation>Ik ben er bijna. Het antwoord ligt om de hoek.</translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation>Dit is echt een taaie. Nog heel even volhouden.</translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation>Ik sta te zweten. Ik geloof dat ik in de turbostand ga. Ah ja, dat is het, eureka! :-)</translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation>Puzzel wordt gemaakt</translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation>Dit kan even duren.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation>Ik heb hem opgelost. Hier is de puzzel.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>By the Tessaro team</source>
        <translation>Door het Tessaro-team</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation>Je mag beide vakken leeg laten.</translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation>Sorry, er is maar weinig ruimte.</translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation>Werkblad afdrukken - Titel en puzzelnummer</translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Puzzelnummer:</translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation>Klik op OK als je klaar bent. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation>Klik om te wisselen tussen Ja en Nee.</translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation>Zal ik de puzzel afdrukken?</translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation>Zal ik de oplossing afdrukken?</translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation>Klik om te wisselen tussen Ja en Nee</translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation>Voer de titel voor de afdruk in</translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation>Voer het puzzelnummer in</translation>
    </message>
    <message>
        <source>The only way out of this window; Return presses it from anywhere.</source>
        <translation>De enige weg uit dit venster; Enter drukt erop vanaf elke plek.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation>Sudoku is een puzzelspel dat je logisch denken en je waarneming op de proef stelt. Bij Sudoku speur je rijen, kolommen en blokken af en zorg je dat er niets dubbel voorkomt. Om de puzzel op te lossen, moet je vooraf bepalen of het gekozen cijfer in de puzzel past, zonder dat het in een rij, kolom of blok dubbel voorkomt.</translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation>Het woord Sudoku is Japans en betekent “de cijfers moeten alleen staan”: elk cijfer mag maar één keer voorkomen. Het idee achter de puzzel gaat terug op de getallenvierkanten die in het achttiende-eeuwse Europa werden bestudeerd, en de puzzel in zijn huidige vorm verscheen voor het eerst in de jaren zeventig in een puzzelblad.</translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation>In 1986 verscheen de puzzel in Japan, waar hij snel populair werd. Kranten in verschillende landen drukten al gauw hun eigen versies af. Deze versie is gebaseerd op de Japanse versie uit 1986.</translation>
    </message>
    <message>
        <source>A solved puzzle</source>
        <translation>Een opgeloste puzzel</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Sluit deze pagina</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - History</source>
        <translation>Sudoku Tessaro - Geschiedenis</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Click any of the white squares to start entering numbers.<byte value="xd"/>The orange squares are hints (known as givens), they cannot be changed.<byte value="xd"/><byte value="xd"/>You can use the TAB key to move between adjacent white squares.<byte value="xd"/>All other letter keys are disabled.</source>
        <translation>Klik op een van de witte vakjes om cijfers in te vullen.<byte value="xd"/>De oranje vakjes zijn hints (ook wel gegeven cijfers genoemd); die kun je niet veranderen.<byte value="xd"/><byte value="xd"/>Met de Tab-toets ga je naar een aangrenzend wit vakje.<byte value="xd"/>Alle andere lettertoetsen zijn uitgeschakeld.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Tutorial 1</source>
        <translation>Sudoku Tessaro - Uitleg 1</translation>
    </message>
    <message>
        <source>Tutorial:</source>
        <translation>Uitleg:</translation>
    </message>
    <message>
        <source>To start a new game select New Game.</source>
        <translation>Kies Nieuw spel om een nieuw spel te beginnen.</translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation>Kies Openen om een bestaand spel te openen.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>volgende</translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation>Klik op Nieuw spel om een nieuw spel te beginnen.</translation>
    </message>
    <message>
        <source>The start window&apos;s File menu: New Game, Open, Exit</source>
        <translation>Het menu Bestand van het startvenster: Nieuw spel, Openen, Afsluiten</translation>
    </message>
    <message>
        <source>A puzzle: orange givens among white squares</source>
        <translation>Een puzzel: oranje gegeven cijfers tussen witte vakjes</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Sluit de helppagina’s</translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation>notitie %1</translation>
    </message>
</context>
<context>
    <name>PuzzleMenu</name>
    <message>
        <source>Pu&amp;zzle</source>
        <translation>Pu&amp;zzel</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassiek</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Moeilijk</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Puzzel van de &amp;dag</translation>
    </message>
    <message>
        <source>Making the puzzle you chose.</source>
        <translation>De gekozen puzzel wordt gemaakt.</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation>Je records konden niet worden gelezen, dus er is een nieuwe lijst begonnen.<byte value="xd"/>Het oude bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Dit spel is niet aan je records toegevoegd: %1.<byte value="xd"/>Maak ruimte vrij in %2; het volgende voltooide spel wordt weer bijgehouden.</translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation>Records niet opgeslagen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Laatste spellen</translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation>Nog geen spel voltooid.</translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation>Voltooide spellen: %1
Beste tijd: %2
Beste score: %3</translation>
    </message>
    <message>
        <source>another Sudoku Tessaro kept them locked</source>
        <translation>een andere Sudoku Tessaro hield ze vergrendeld</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Sudoku Tessaro may not write %2. Make that file and its folder yours to write; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Dit spel is niet aan je records toegevoegd: %1.<byte value="xd"/>Sudoku Tessaro mag %2 niet schrijven. Geef jezelf schrijfrechten op dat bestand en de map ervan; het volgende voltooide spel wordt weer bijgehouden.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Your records in %2 are kept as they were; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Dit spel is niet aan je records toegevoegd: %1.<byte value="xd"/>Je records in %2 blijven zoals ze waren; het volgende voltooide spel wordt weer bijgehouden.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Daily Puzzle, %1</source>
        <extracomment>%1 is the daily puzzle&apos;s grade.</extracomment>
        <translation>Puzzel van de dag, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n finished, best time %2, best score %3</source>
        <extracomment>%1 is the kind of puzzle, %2 the best time, %3 the best score.</extracomment>
        <translation>
            <numerusform>%1: %n voltooid, beste tijd %2, beste score %3</numerusform>
            <numerusform>%1: %n voltooid, beste tijd %2, beste score %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily streak: %n day(s), longest %1, last on %2</source>
        <extracomment>%1 is the longest streak, %2 the date of the last daily puzzle finished.</extracomment>
        <translation>
            <numerusform>Dagreeks: %n dag, langste %1, laatst op %2</numerusform>
            <numerusform>Dagreeks: %n dagen, langste %1, laatst op %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzel</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Tutorial </source>
        <translation>Uitleg </translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>back</source>
        <translation>vorige</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>volgende</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Sluit de helppagina’s</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation>Sudoku Tessaro versie 1.0</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No program on this computer opens this address.</source>
        <translation>Geen programma op deze computer opent dit adres.</translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation>Sudoku Tessaro - Regels</translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation>Spelregels:</translation>
    </message>
    <message>
        <source>region</source>
        <translation>blok</translation>
    </message>
    <message>
        <source>column</source>
        <translation>kolom</translation>
    </message>
    <message>
        <source>row</source>
        <translation>rij</translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation>Een oplossing:</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation>1.  Elk leeg vakje moet een cijfer van één tot en met negen krijgen<byte value="xd"/><byte value="xd"/>2.  Elke rij moet alle cijfers van één tot en met negen bevatten.<byte value="xd"/><byte value="xd"/>3.  Elke kolom moet alle cijfers van één tot en met negen bevatten<byte value="xd"/><byte value="xd"/>4.  Elk blok moet alle cijfers van één tot en met negen bevatten.</translation>
    </message>
    <message>
        <source>A solved puzzle with a region, a column and a row picked out</source>
        <translation>Een opgeloste puzzel met een blok, een kolom en een rij gemarkeerd</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Sluit deze pagina</translation>
    </message>
</context>
<context>
    <name>help_rules3</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 3</source>
        <translation>Sudoku Tessaro - Uitleg 3</translation>
    </message>
    <message>
        <source>Click Restart to clear the board, and start again.</source>
        <translation>Klik op Herstarten om het bord te wissen en opnieuw te beginnen.</translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation>Klik op Nieuw spel om een nieuwe puzzel te maken</translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation>Klik op Openen om een eerder opgeslagen puzzel te laden.</translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation>Klik op Opslaan om je puzzel en de huidige tijd op te slaan.</translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation>Klik op Werkblad afdrukken om de puzzel of oplossing af te drukken. </translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation>Klik op Afsluiten om het spel op te slaan en te stoppen.</translation>
    </message>
    <message>
        <source>The board&apos;s File menu: Restart, New Game, Open, Save, Print Worksheet, Exit</source>
        <translation>Het menu Bestand van het speelbord: Herstarten, Nieuw spel, Openen, Opslaan, Werkblad afdrukken, Afsluiten</translation>
    </message>
</context>
<context>
    <name>help_rules4</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 4</source>
        <translation>Sudoku Tessaro - Uitleg 4</translation>
    </message>
    <message>
        <source>The Timer:</source>
        <translation>De klok:</translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation>De klok gaat lopen zodra er een nieuwe puzzel is gemaakt of een </translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation>opgeslagen puzzel is geladen.</translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation>De klok pauzeert als je klikt op:</translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation>Bestand of Help</translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation>Klaar, Nieuwe puzzel, Controle of Los op</translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation>De klok loopt weer verder als je op de puzzel klikt of de muis eroverheen beweegt.</translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation>Open je een puzzel van versie 1.0, dan begint de klok bij 00:00:00. </translation>
    </message>
    <message>
        <source>The timer showing 00:00:03</source>
        <translation>De klok staat op 00:00:03</translation>
    </message>
</context>
<context>
    <name>help_tutorial2</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 2</source>
        <translation>Sudoku Tessaro - Uitleg 2</translation>
    </message>
    <message>
        <source>Click done when you have completed the puzzle.</source>
        <translation>Klik op KLAAR als je de puzzel helemaal hebt ingevuld.</translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation>Klik op TIP als je nog een “gegeven cijfer” wilt</translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation>Klik op CONTROLE als je je fouten wilt zien.</translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation>Klik op LOS OP om de oplossing te zien.</translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation>Klik op NIEUWE PUZZEL om een nieuwe puzzel te maken.</translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation>Klik op STOP als je wilt stoppen en het spel wilt opslaan.</translation>
    </message>
    <message>
        <source>The board&apos;s buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT</source>
        <translation>De knoppen van het speelbord: KLAAR, TIP, CONTROLE, LOS OP, NIEUWE PUZZEL, STOP</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Werkblad afdrukken</translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation>Geen printer bereikbaar: de afdrukbibliotheek %1 kon niet worden geladen.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation>Geen printer bereikbaar: de verbinding met de printserver op %1 is mislukt.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation>Geen printer bereikbaar: de verbinding met de printserver op %1 is mislukt met de melding “%2”.</translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation>Geen printer bereikbaar: de printserver op %1 heeft niet binnen %2 seconden geantwoord.</translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation>Geen printer ingesteld: de printserver op %1 heeft geen standaardprinter.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation>De printserver op %1 heeft het werkblad geweigerd.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation>De printserver op %1 heeft het werkblad geweigerd met de melding “%2”.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation>De printer %1 heeft het werkblad geweigerd.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation>De printer %1 heeft het werkblad geweigerd met de melding “%2”.</translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation>Het werkblad is in plaats daarvan opgeslagen als PDF-bestanden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Het werkblad is in plaats daarvan opgeslagen als PDF-bestand:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation>De rest van het werkblad is in plaats daarvan opgeslagen als PDF-bestanden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>De rest van het werkblad is in plaats daarvan opgeslagen als PDF-bestand:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation>Stel een printer in of controleer of er in deze map geschreven kan worden, en druk het werkblad daarna opnieuw af.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Het werkblad kon ook niet als PDF-bestanden worden opgeslagen in deze map:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Het werkblad kon ook niet als PDF-bestand worden opgeslagen in deze map:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation>De rest van het werkblad kon ook niet als PDF-bestanden worden opgeslagen in deze map:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>De rest van het werkblad kon ook niet als PDF-bestand worden opgeslagen in deze map:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation>Slechts een deel kon in plaats daarvan worden opgeslagen als PDF-bestand:<byte value="xd"/>%1<byte value="xd"/>De rest kon niet worden opgeslagen in deze map:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation>Slechts een deel kon in plaats daarvan worden opgeslagen als PDF-bestanden:<byte value="xd"/>%1<byte value="xd"/>De rest kon niet worden opgeslagen in deze map:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>De printer %1 is gepauzeerd: het werkblad wacht in de wachtrij en wordt afgedrukt zodra de printer in de printerinstellingen van het systeem wordt hervat.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>De printer %1 is gepauzeerd: de pagina&apos;s die ernaartoe zijn gestuurd, wachten in de wachtrij en worden afgedrukt zodra de printer in de printerinstellingen van het systeem wordt hervat.</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation>Het werkblad wordt naar de printer gestuurd…</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation>Sudoku Tessaro - Afdrukken</translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation>Het werkblad kon niet worden opgemaakt voor afdrukken, dus er is niets afgedrukt of opgeslagen. Druk het werkblad opnieuw af.</translation>
    </message>
    <message>
        <source>Files here whose names this system cannot spell:</source>
        <translation>Bestanden hier waarvan dit systeem de naam niet kan spellen:</translation>
    </message>
    <message>
        <source>%1 is not a settings file Sudoku Tessaro wrote, so it was renamed %2 and the options start from their defaults.</source>
        <extracomment>On the standard error at start. %1 is the settings file, %2 the name it was given.</extracomment>
        <translation>%1 is geen instellingenbestand van Sudoku Tessaro, dus het is hernoemd naar %2 en de opties beginnen bij hun standaardwaarden.</translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation>Gemaakt om %1 op %2</translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation>Gemaakt: %1, %2 Puzzelnummer:_______</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Puzzelnummer:</translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation>Sudoku Tessaro :%1</translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation>Puzzelnummer: %1</translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation>Sudoku Tessaro puzzel</translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation>Sudoku Tessaro oplossing</translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation>Sudoku Tessaro : Oplossing</translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation>Puzzels die je met Sudoku Tessaro afdrukt, mag je zelf oplossen en kopiëren voor familie, vrienden of een klas. Verkoop of publiceer ze alsjeblieft niet zonder toestemming van de makers.</translation>
    </message>
</context>
</TS>
