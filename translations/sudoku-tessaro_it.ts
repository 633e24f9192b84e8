<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation>Sudoku Tessaro, un gioco di Sudoku per un giocatore.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation>Una partita salvata (.sku) da aprire dopo l&apos;introduzione.</translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation>si può aprire un solo file di partita.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name of the saved game in the command line&apos;s usage, &quot;Usage: sudoku-tessaro [options] [game]&quot;.</extracomment>
        <translation>partita</translation>
    </message>
</context>
<context>
    <name>ExplainStep</name>
    <message>
        <source>Full house</source>
        <translation>Ultima casella</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Singolo nascosto</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Singolo nudo</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Puntamento</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Rivendicazione</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Coppia nuda</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Coppia nascosta</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Tripla nuda</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Tripla nascosta</translation>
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
        <translation>Quartetto nudo</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Quartetto nascosto</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Colorazione semplice</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>Catena X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>Catena XY</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Catena alternata</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>r%1c%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>riquadro %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 (rating %2): look at %3.</source>
        <extracomment>%1 is a technique&apos;s name, %2 its rating, %3 the rows, columns, boxes or cells.</extracomment>
        <translation>%1 (valutazione %2): guarda %3.</translation>
    </message>
    <message>
        <source>the ringed candidates %1 cause it. </source>
        <extracomment>The candidates are drawn ringed on the board.</extracomment>
        <translation>i candidati cerchiati %1 lo causano. </translation>
    </message>
    <message>
        <source>It places %1 in %2.</source>
        <extracomment>The digit is drawn in a square on the board.</extracomment>
        <translation>Mette %1 in %2.</translation>
    </message>
    <message>
        <source>It removes the crossed-out %1.</source>
        <extracomment>The candidates are drawn crossed out on the board.</extracomment>
        <translation>Elimina i candidati barrati %1.</translation>
    </message>
    <message>
        <source>%1 placed in %2.</source>
        <translation>%1 messo in %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) removed.</source>
        <translation>
            <numerusform>%n candidato eliminato.</numerusform>
            <numerusform>%n candidati eliminati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.</source>
        <translation>Il %1 in %2 è sbagliato: nessuna soluzione di questo sudoku lo ammette. Toglilo prima.</translation>
    </message>
    <message>
        <source>No step of logic leads on from here. HINT (F3) fills in a cell for you.</source>
        <translation>Da qui non prosegue nessun passo logico. INDIZIO (F3) riempie una casella per te.</translation>
    </message>
    <message>
        <source>Every cell is filled: press DONE.</source>
        <translation>Tutte le caselle sono piene: premi FATTO.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation>La riga %1 non contiene un numero.</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>La riga %1 contiene “%2”, che non è un numero.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation>Il file finisce dopo la riga %1, ma una partita salvata ha %2 righe.</translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation>La riga %1 contiene il valore di tempo %2, troppo grande per il cronometro di una partita.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation>La riga %1 contiene %2, che non è né un valore di tempo (30000 o più) né una cifra della soluzione da 1 a 9.</translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation>La riga %1 contiene la cifra della soluzione %2, ma le cifre della soluzione vanno da 1 a 9.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>È una cartella o un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Non è stato possibile leggere il file (%1).</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation>&amp;Apri </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation>&amp;Storia del Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation>Grazie per aver giocato a Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Arrivederci</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation>File Sudoku (*.SKU *.sku)</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Non è stato possibile aprire la partita in %1.<byte value="xd"/>%2<byte value="xd"/>Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation>Partita non aperta</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation>Non è stato possibile aprire la partita in %1.<byte value="xd"/>%2<byte value="xd"/>Sudoku Tessaro ne conserva una copia salvata alle %3 del %4. Vuoi aprire quella copia?</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation>Sudoku Tessaro non ha il permesso di leggere la cartella che lo contiene (permesso negato).</translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation>Il suo nome o percorso è più lungo di quanto consenta il sistema.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation>Sudoku Tessaro non ha il permesso di leggere il file (permesso negato).</translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation>Le note finiscono dopo la riga %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation>La riga %1 non contiene note.</translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation>La riga %1 assegna note a un numero dato.</translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation>La partita in %1 è stata aperta senza le sue note: non è stato possibile leggerle.<byte value="xd"/>%2<byte value="xd"/>Se ti servono, inseriscile di nuovo; al prossimo salvataggio verranno salvate da capo.</translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation>Note non aperte</translation>
    </message>
    <message>
        <source>Sudoku Tessaro</source>
        <translation>Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro was stopped while saving it.</source>
        <translation>Sudoku Tessaro è stato interrotto mentre lo salvava.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s section ends after line %1.</source>
        <translation>La sezione del sudoku finisce dopo la riga %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold the puzzle&apos;s kind, grade or date.</source>
        <translation>La riga %1 non contiene il tipo, il livello o la data del sudoku.</translation>
    </message>
    <message>
        <source>Line %1 does not hold a row of the puzzle&apos;s givens.</source>
        <translation>La riga %1 non contiene una riga dei numeri dati del sudoku.</translation>
    </message>
    <message>
        <source>Line %1 holds a given where the board has none.</source>
        <translation>La riga %1 indica un numero dato dove la griglia non ne ha.</translation>
    </message>
    <message>
        <source>The game in %1 was opened as a classic puzzle: its grade could not be read.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with the section that tells its kind of puzzle.</extracomment>
        <translation>La partita in %1 è stata aperta come sudoku classico: non è stato possibile leggerne il livello.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Grade not opened</source>
        <translation>Livello non aperto</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message numerus="yes">
        <source>There are  %n blanks</source>
        <extracomment>%n is the number of blanks.</extracomment>
        <translation>
            <numerusform>C&apos;è %n casella vuota</numerusform>
            <numerusform>Ci sono %n caselle vuote</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation>Lo schema non è corretto.</translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation>Hai fatto un errore.</translation>
    </message>
    <message numerus="yes">
        <source>You have made %n mistakes.</source>
        <extracomment>%n is the number of mistakes, two or more.</extracomment>
        <translation>
            <numerusform>Hai fatto %n errore.</numerusform>
            <numerusform>Hai fatto %n errori.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation>Lo schema è corretto.</translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation>Tutte le caselle sono compilate e corrette. Premi FATTO per completare lo schema.</translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation>Lo schema è incompleto</translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation>Lo schema è incompleto. </translation>
    </message>
    <message>
        <source> Paused </source>
        <translation> In pausa </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Stampa scheda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDIZIO</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>RISOLVI</translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation>NUOVO SCHEMA</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>numero dato %1</translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation>%1, segnato come errato</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation>&amp;Storia del Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation>Vuoi che ti mostri dove?</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation>Risolvi lo schema.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation>Vuoi che lo risolva io?</translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation>Soluzione dello schema</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>Nuovo schema?</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuovo schema</translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation>Lo schema è stato risolto usando degli indizi. Vuoi giocare ancora?</translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation>Sei un genio certificato. Il tuo punteggio:%1 su 100.<byte value="xd"/>Vuoi giocare ancora?</translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation>Lo schema è stato risolto</translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation>Vuoi uscire?</translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation>File SKU (*.sku)</translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation>Un&apos;eventuale partita salvata lì in precedenza è rimasta invariata.</translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation>La partita non è stata salvata.<byte value="xd"/>Sudoku Tessaro non ha potuto scrivere %1: %2.<byte value="xd"/>%3 Scegli un&apos;altra cartella o un altro nome e salva di nuovo.</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Partita non salvata</translation>
    </message>
    <message>
        <source>my game</source>
        <translation>la mia partita</translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation>Ora il file potrebbe contenere solo una parte della partita; la partita completa è conservata in una copia che Sudoku Tessaro proporrà alla prossima apertura del file.</translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>non è stato possibile scriverne prima la copia di sicurezza in %1 (%2)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>nella riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>nella colonna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>nella regione %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation>ripete la cifra %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;, and the form follows how many there are.</extracomment>
        <translation>
            <numerusform>nota %1</numerusform>
            <numerusform>note %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>Modalità &amp;matita</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation>Inserisci tutti i &amp;candidati</translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation>Ca&amp;ncella tutte le note</translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation>Rimuovi le note all&apos;&amp;inserimento</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Evidenzia riga, colonna e re&amp;gione</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation>Evidenzia cifre &amp;uguali</translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation>Mostra c&amp;onflitti</translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation>Recor&amp;d</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;effettive</translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation>MATITA</translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation>Modalità matita</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>colonna %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>Row %1 givens: %2</source>
        <translation>Numeri dati della riga %1: %2</translation>
    </message>
    <message>
        <source>Column %1 givens: %2</source>
        <translation>Numeri dati della colonna %1: %2</translation>
    </message>
    <message>
        <source>Region givens: %1</source>
        <translation>Numeri dati della regione: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>What a screen reader hears after HINT; %1 is the cell and its digit, &quot;row 3, column 5: 7&quot;.</extracomment>
        <translation>Indizio: %1</translation>
    </message>
    <message>
        <source>Marked wrong: %1</source>
        <extracomment>What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells, &quot;row 1, column 2: 7; row 4, column 5: 3&quot;.</extracomment>
        <translation>Segnate come sbagliate: %1</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>Spie&amp;ga un passo</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Spiegazione</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation>Non ci vorrà molto...</translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation>Un po&apos; più del previsto.</translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation>Sto facendo del mio meglio, abbi pazienza.</translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation>Questo è piuttosto difficile da risolvere. Hmmm.</translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation>Forse dovresti andare a prenderti qualcosa da bere.</translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation>Ho solo un piccolo cervello, portami pazienza.</translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation>Ci sono quasi. La risposta è dietro l&apos;angolo.</translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation>Si sta rivelando davvero tosto. Resisti ancora un minuto.</translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation>Ora sto sudando. Credo di andare a tutto gas. Ah sì, ecco fatto, eureka. :-)</translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation>Creazione dello schema</translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation>Potrebbe volerci un po&apos;.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation>L&apos;ho risolto. Ora ecco lo schema.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>By the Tessaro team</source>
        <translation>Dal team Tessaro</translation>
    </message>
</context>
<context>
    <name>Get_info</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation>Ogni campo può restare vuoto.</translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation>Spiacente, lo spazio è limitato.</translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation>Stampa scheda - Titolo e numero dello schema</translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation>Titolo scheda:</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Schema n.:</translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation>Clicca su OK quando hai finito. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation>Clicca per passare da Sì a No o viceversa.</translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation>Devo stampare lo schema?</translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation>Devo stamparne la soluzione?</translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation>Clicca per passare da sì a no o viceversa</translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation>Inserisci il titolo da stampare</translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation>Inserisci il numero da stampare</translation>
    </message>
    <message>
        <source>The only way out of this window; Return presses it from anywhere.</source>
        <translation>L&apos;unico modo per uscire da questa finestra; Invio lo preme da qualsiasi punto.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Storia</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation>Il Sudoku è un rompicapo che mette alla prova le capacità logiche e percettive. Ti chiede di scorrere con lo sguardo righe, colonne e regioni, assicurandoti che non ci siano ripetizioni. Per risolvere lo schema devi stabilire in anticipo se il numero che hai scelto trova posto nello schema, facendo attenzione che non si ripeta nelle righe, nelle colonne o nelle regioni.</translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation>La parola Sudoku è giapponese e significa “i numeri devono essere unici”: ogni numero può comparire una sola volta. L&apos;idea alla base del gioco risale ai quadrati di numeri studiati nell&apos;Europa del Settecento, e il gioco nella forma in cui lo conosciamo oggi fu pubblicato per la prima volta su una rivista di enigmistica negli anni Settanta.</translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation>Nel 1986 il gioco fu pubblicato in Giappone, dove divenne rapidamente popolare. Ben presto i giornali di diversi paesi ne stamparono versioni proprie. Questa versione si basa su quella giapponese del 1986.</translation>
    </message>
    <message>
        <source>A solved puzzle</source>
        <translation>Uno schema risolto</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Chiude questa pagina</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - History</source>
        <translation>Sudoku Tessaro - Storia</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Click any of the white squares to start entering numbers.<byte value="xd"/>The orange squares are hints (known as givens), they cannot be changed.<byte value="xd"/><byte value="xd"/>You can use the TAB key to move between adjacent white squares.<byte value="xd"/>All other letter keys are disabled.</source>
        <translation>Clicca su una qualsiasi casella bianca per iniziare a inserire i numeri.<byte value="xd"/>Le caselle arancioni sono indizi (detti numeri dati) e non possono essere modificate.<byte value="xd"/><byte value="xd"/>Puoi usare il tasto TAB per spostarti tra caselle bianche vicine.<byte value="xd"/>Tutti gli altri tasti delle lettere sono disattivati.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Tutorial 1</source>
        <translation>Sudoku Tessaro - Tutorial 1</translation>
    </message>
    <message>
        <source>Tutorial:</source>
        <translation>Tutorial:</translation>
    </message>
    <message>
        <source>To start a new game select New Game.</source>
        <translation>Per iniziare una nuova partita, scegli Nuova partita.</translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation>Per aprire una partita esistente, scegli Apri.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>avanti</translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation>Per iniziare una nuova partita, clicca su Nuova partita.</translation>
    </message>
    <message>
        <source>The start window&apos;s File menu: New Game, Open, Exit</source>
        <translation>Il menu File della finestra iniziale: Nuova partita, Apri, Esci</translation>
    </message>
    <message>
        <source>A puzzle: orange givens among white squares</source>
        <translation>Uno schema: numeri dati arancioni tra caselle bianche</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Chiude le pagine della guida</translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation>nota %1</translation>
    </message>
</context>
<context>
    <name>PuzzleMenu</name>
    <message>
        <source>Pu&amp;zzle</source>
        <translation>Pu&amp;zzle</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classico</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;sperto</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Sudoku del &amp;giorno</translation>
    </message>
    <message>
        <source>Making the puzzle you chose.</source>
        <translation>Preparo il sudoku che hai scelto.</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indizi</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Ultime partite</translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation>Non hai ancora completato nessuna partita.</translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation>Partite completate: %1
Miglior tempo: %2
Miglior punteggio: %3</translation>
    </message>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation>Non è stato possibile leggere i tuoi record, quindi ne è stato iniziato un nuovo elenco.<byte value="xd"/>Il vecchio file è stato conservato come %1.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Questa partita non è stata aggiunta ai tuoi record: %1.<byte value="xd"/>Libera spazio in %2; la prossima partita completata verrà registrata di nuovo.</translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation>Record non salvati</translation>
    </message>
    <message>
        <source>another Sudoku Tessaro kept them locked</source>
        <translation>un altro Sudoku Tessaro li teneva bloccati</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Sudoku Tessaro may not write %2. Make that file and its folder yours to write; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Questa partita non è stata aggiunta ai tuoi record: %1.<byte value="xd"/>Sudoku Tessaro non ha il permesso di scrivere %2. Concediti il permesso di scrittura su quel file e sulla sua cartella; la prossima partita completata verrà registrata di nuovo.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Your records in %2 are kept as they were; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Questa partita non è stata aggiunta ai tuoi record: %1.<byte value="xd"/>I tuoi record in %2 restano com&apos;erano; la prossima partita completata verrà registrata di nuovo.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Daily Puzzle, %1</source>
        <extracomment>%1 is the daily puzzle&apos;s grade.</extracomment>
        <translation>Sudoku del giorno, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n finished, best time %2, best score %3</source>
        <extracomment>%1 is the kind of puzzle, %2 the best time, %3 the best score.</extracomment>
        <translation>
            <numerusform>%1: %n finito, tempo migliore %2, punteggio migliore %3</numerusform>
            <numerusform>%1: %n finiti, tempo migliore %2, punteggio migliore %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily streak: %n day(s), longest %1, last on %2</source>
        <extracomment>%1 is the longest streak, %2 the date of the last daily puzzle finished.</extracomment>
        <translation>
            <numerusform>Serie giornaliera: %n giorno, la più lunga %1, ultimo il %2</numerusform>
            <numerusform>Serie giornaliera: %n giorni, la più lunga %1, ultimo il %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Sudoku</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Tutorial </source>
        <translation>Tutorial </translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>back</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>avanti</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Chiude le pagine della guida</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation>Sudoku Tessaro versione 1.0</translation>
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
        <translation>Nessun programma su questo computer apre questo indirizzo.</translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation>Sudoku Tessaro - Regole</translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation>Regole del Sudoku:</translation>
    </message>
    <message>
        <source>region</source>
        <translation>regione</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonna</translation>
    </message>
    <message>
        <source>row</source>
        <translation>riga</translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation>Schema risolto:</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation>1.  Tutte le caselle vuote devono essere riempite con un numero da uno a nove.<byte value="xd"/><byte value="xd"/>2.  Ogni riga deve contenere tutti i numeri da uno a nove.<byte value="xd"/><byte value="xd"/>3.  Ogni colonna deve contenere tutti i numeri da uno a nove.<byte value="xd"/><byte value="xd"/>4.  Ogni regione deve contenere tutti i numeri da uno a nove.</translation>
    </message>
    <message>
        <source>A solved puzzle with a region, a column and a row picked out</source>
        <translation>Uno schema risolto con una regione, una colonna e una riga evidenziate</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Chiude questa pagina</translation>
    </message>
</context>
<context>
    <name>help_rules3</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 3</source>
        <translation>Sudoku Tessaro - Tutorial 3</translation>
    </message>
    <message>
        <source>Click Restart to clear the board, and start again.</source>
        <translation>Clicca su Ricomincia per svuotare la griglia e ripartire da capo.</translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation>Clicca su Nuova partita per creare un nuovo schema.</translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation>Clicca su Apri per caricare uno schema salvato in precedenza.</translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation>Clicca su Salva per salvare lo schema e il tempo attuale.</translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation>Clicca su Stampa scheda per stampare lo schema o la soluzione. </translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation>Clicca su Esci per salvare la partita e uscire.</translation>
    </message>
    <message>
        <source>The board&apos;s File menu: Restart, New Game, Open, Save, Print Worksheet, Exit</source>
        <translation>Il menu File della griglia: Ricomincia, Nuova partita, Apri, Salva, Stampa scheda, Esci</translation>
    </message>
</context>
<context>
    <name>help_rules4</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 4</source>
        <translation>Sudoku Tessaro - Tutorial 4</translation>
    </message>
    <message>
        <source>The Timer:</source>
        <translation>Il cronometro:</translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation>Il cronometro parte appena viene creato un nuovo schema o </translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation>caricato uno schema salvato.</translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation>Il cronometro si ferma quando clicchi su:</translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation>File o Aiuto</translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation>Fatto, Nuovo schema, Verifica o Risolvi</translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation>Il cronometro riparte quando fai clic sullo schema o ci passi sopra con il mouse.</translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation>Il cronometro parte da 00:00:00 se apri uno schema della versione 1.0. </translation>
    </message>
    <message>
        <source>The timer showing 00:00:03</source>
        <translation>Il cronometro segna 00:00:03</translation>
    </message>
</context>
<context>
    <name>help_tutorial2</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 2</source>
        <translation>Sudoku Tessaro - Tutorial 2</translation>
    </message>
    <message>
        <source>Click done when you have completed the puzzle.</source>
        <translation>Clicca su FATTO quando hai completato lo schema.</translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation>Clicca su INDIZIO quando vuoi un altro “numero dato”.</translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation>Clicca su VERIFICA quando vuoi vedere i tuoi errori.</translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation>Clicca su RISOLVI per vedere la soluzione.</translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation>Clicca su NUOVO SCHEMA per creare un nuovo schema.</translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation>Clicca su ESCI quando vuoi salvare la partita e uscire.</translation>
    </message>
    <message>
        <source>The board&apos;s buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT</source>
        <translation>I pulsanti della griglia: FATTO, INDIZIO, VERIFICA, RISOLVI, NUOVO SCHEMA, ESCI</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Stampa scheda</translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation>Nessuna stampante raggiungibile: non è stato possibile caricare la libreria di stampa %1.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation>Nessuna stampante raggiungibile: la connessione al server di stampa %1 non è riuscita.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation>Nessuna stampante raggiungibile: la connessione al server di stampa %1 non è riuscita con il messaggio “%2”.</translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation>Nessuna stampante raggiungibile: il server di stampa %1 non ha risposto entro %2 secondi.</translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation>Nessuna stampante configurata: il server di stampa %1 non ha una stampante predefinita.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation>Il server di stampa %1 ha rifiutato la scheda.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation>Il server di stampa %1 ha rifiutato la scheda con il messaggio “%2”.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation>La stampante %1 ha rifiutato la scheda.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation>La stampante %1 ha rifiutato la scheda con il messaggio “%2”.</translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation>La scheda è stata invece salvata in più file PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>La scheda è stata invece salvata in un file PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation>Il resto della scheda è stato invece salvato in più file PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Il resto della scheda è stato invece salvato in un file PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation>Configura una stampante o verifica che si possa scrivere in questa cartella, poi stampa di nuovo la scheda.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Non è stato possibile salvare la scheda nemmeno in più file PDF in questa cartella:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Non è stato possibile salvare la scheda nemmeno in un file PDF in questa cartella:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation>Non è stato possibile salvare il resto della scheda nemmeno in più file PDF in questa cartella:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Non è stato possibile salvare il resto della scheda nemmeno in un file PDF in questa cartella:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation>Solo una parte della scheda è stata invece salvata in un file PDF:<byte value="xd"/>%1<byte value="xd"/>Non è stato possibile salvare il resto in questa cartella:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation>Solo una parte della scheda è stata invece salvata in più file PDF:<byte value="xd"/>%1<byte value="xd"/>Non è stato possibile salvare il resto in questa cartella:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>La stampante %1 è in pausa: la scheda attende nella sua coda e verrà stampata non appena la stampante sarà riattivata nelle impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>La stampante %1 è in pausa: i fogli che le sono stati inviati attendono nella sua coda e verranno stampati non appena la stampante sarà riattivata nelle impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation>Invio della scheda alla stampante…</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation>Sudoku Tessaro - Stampa</translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation>Non è stato possibile impaginare la scheda per la stampa, quindi non è stato stampato né salvato nulla. Stampa di nuovo la scheda.</translation>
    </message>
    <message>
        <source>Files here whose names this system cannot spell:</source>
        <translation>File di questa cartella il cui nome questo sistema non sa scrivere:</translation>
    </message>
    <message>
        <source>%1 is not a settings file Sudoku Tessaro wrote, so it was renamed %2 and the options start from their defaults.</source>
        <extracomment>On the standard error at start. %1 is the settings file, %2 the name it was given.</extracomment>
        <translation>%1 non è un file di impostazioni scritto da Sudoku Tessaro, quindi è stato rinominato %2 e le opzioni ripartono dai valori predefiniti.</translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation>Creata alle %1 del %2</translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation>Creata alle %1 del %2 – Schema n.:_______</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Schema n.:</translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation>Sudoku Tessaro: %1</translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation>Schema n.: %1</translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation>Schema Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation>Soluzione Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation>Sudoku Tessaro: Soluzione</translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation>Gli schemi stampati da Sudoku Tessaro sono tuoi: puoi risolverli e copiarli per familiari, amici o una classe. Ti chiediamo di non venderli né pubblicarli senza il permesso degli autori.</translation>
    </message>
</context>
</TS>
