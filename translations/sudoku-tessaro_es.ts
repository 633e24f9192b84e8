<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation>Sudoku Tessaro, un juego de Sudoku para un jugador.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation>Partida guardada (.sku) que se abrirá tras la introducción.</translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation>solo se puede abrir un archivo de partida.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name of the saved game in the command line&apos;s usage, &quot;Usage: sudoku-tessaro [options] [game]&quot;.</extracomment>
        <translation>partida</translation>
    </message>
</context>
<context>
    <name>ExplainStep</name>
    <message>
        <source>Full house</source>
        <translation>Última casilla</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Único oculto</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Único desnudo</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Apuntado</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Reclamación</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Pareja desnuda</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Pareja oculta</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Trío desnudo</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Trío oculto</translation>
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
        <translation>Cuarteto desnudo</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Cuarteto oculto</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Coloreado simple</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>Cadena X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>Cadena XY</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Cadena alterna</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>f%1c%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>caja %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 (rating %2): look at %3.</source>
        <extracomment>%1 is a technique&apos;s name, %2 its rating, %3 the rows, columns, boxes or cells.</extracomment>
        <translation>%1 (valor %2): mira %3.</translation>
    </message>
    <message>
        <source>the ringed candidates %1 cause it. </source>
        <extracomment>The candidates are drawn ringed on the board.</extracomment>
        <translation>los candidatos rodeados %1 lo provocan. </translation>
    </message>
    <message>
        <source>It places %1 in %2.</source>
        <extracomment>The digit is drawn in a square on the board.</extracomment>
        <translation>Coloca %1 en %2.</translation>
    </message>
    <message>
        <source>It removes the crossed-out %1.</source>
        <extracomment>The candidates are drawn crossed out on the board.</extracomment>
        <translation>Elimina los tachados %1.</translation>
    </message>
    <message>
        <source>%1 placed in %2.</source>
        <translation>%1 colocado en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) removed.</source>
        <translation>
            <numerusform>%n candidato eliminado.</numerusform>
            <numerusform>%n candidatos eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.</source>
        <translation>El %1 de %2 está mal: ninguna solución de este sudoku lo admite. Quítalo primero.</translation>
    </message>
    <message>
        <source>No step of logic leads on from here. HINT (F3) fills in a cell for you.</source>
        <translation>Desde aquí no sigue ningún paso lógico. PISTA (F3) rellena una casilla por ti.</translation>
    </message>
    <message>
        <source>Every cell is filled: press DONE.</source>
        <translation>Todas las casillas están llenas: pulsa LISTO.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation>La línea %1 no contiene ningún número.</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>La línea %1 contiene «%2», que no es un número.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation>El archivo termina tras la línea %1, pero una partida guardada tiene %2 líneas.</translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation>La línea %1 contiene el valor de tiempo %2, mayor de lo que admite el reloj de la partida.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation>La línea %1 contiene %2, que no es ni un valor de tiempo (30000 o más) ni una cifra de la solución del 1 al 9.</translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation>La línea %1 contiene la cifra de la solución %2, pero las cifras de la solución van del 1 al 9.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>Es una carpeta o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo leer (%1).</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation>&amp;Historia del Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation>Gracias por usar Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Adiós</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation>Archivos de Sudoku (*.SKU *.sku)</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>No se pudo abrir la partida guardada en %1.<byte value="xd"/>%2<byte value="xd"/>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation>Partida no abierta</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation>Sudoku Tessaro no puede leer la carpeta en la que está el archivo (permiso denegado).</translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation>Su nombre o su ruta es más largo de lo que permite el sistema.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation>Sudoku Tessaro no puede leer el archivo (permiso denegado).</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation>No se pudo abrir la partida guardada en %1.<byte value="xd"/>%2<byte value="xd"/>Se conserva una copia guardada por Sudoku Tessaro (%4, a las %3). ¿Quieres abrir esa copia?</translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation>Las notas se cortan tras la línea %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation>La línea %1 no contiene notas.</translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation>La línea %1 pone notas en un número fijo.</translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation>La partida guardada en %1 se ha abierto sin sus notas: no se pudieron leer.<byte value="xd"/>%2<byte value="xd"/>Vuelve a anotarlas si las necesitas; la próxima vez que guardes se guardarán de nuevo.</translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation>Notas no abiertas</translation>
    </message>
    <message>
        <source>Sudoku Tessaro</source>
        <translation>Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro was stopped while saving it.</source>
        <translation>Sudoku Tessaro se detuvo mientras lo guardaba.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s section ends after line %1.</source>
        <translation>La sección del sudoku termina tras la línea %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold the puzzle&apos;s kind, grade or date.</source>
        <translation>La línea %1 no contiene el tipo, el nivel ni la fecha del sudoku.</translation>
    </message>
    <message>
        <source>Line %1 does not hold a row of the puzzle&apos;s givens.</source>
        <translation>La línea %1 no contiene una fila de pistas del sudoku.</translation>
    </message>
    <message>
        <source>Line %1 holds a given where the board has none.</source>
        <translation>La línea %1 pone una pista donde el tablero no la tiene.</translation>
    </message>
    <message>
        <source>The game in %1 was opened as a classic puzzle: its grade could not be read.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with the section that tells its kind of puzzle.</extracomment>
        <translation>La partida de %1 se abrió como sudoku clásico: no se pudo leer su nivel.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Grade not opened</source>
        <translation>Nivel no abierto</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message numerus="yes">
        <source>There are  %n blanks</source>
        <extracomment>%n is the number of blanks.</extracomment>
        <translation>
            <numerusform>Queda %n casilla vacía</numerusform>
            <numerusform>Quedan %n casillas vacías</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation>El sudoku no es correcto.</translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation>Has cometido un error.</translation>
    </message>
    <message numerus="yes">
        <source>You have made %n mistakes.</source>
        <extracomment>%n is the number of mistakes, two or more.</extracomment>
        <translation>
            <numerusform>Has cometido %n error.</numerusform>
            <numerusform>Has cometido %n errores.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation>El sudoku es correcto.</translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation>Todas las casillas están rellenas y son correctas. Pulsa LISTO para terminar el sudoku.</translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation>El sudoku está incompleto</translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation>El sudoku está incompleto.</translation>
    </message>
    <message>
        <source> Paused </source>
        <translation> En pausa </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir hoja</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>REVISAR</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>SOLUCIÓN</translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation>NUEVO SUDOKU</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>fijo %1</translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation>%1, marcado como erróneo</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation>&amp;Historia del Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation>¿Te muestro dónde?</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation>Resolver el sudoku.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation>¿Lo resuelvo yo?</translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation>Solución del sudoku</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>¿Nuevo sudoku?</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo sudoku</translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation>El sudoku se ha resuelto con pistas. ¿Quieres jugar otra vez?</translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation>Eres un genio con todas las letras. Tu puntuación:%1 de 100.<byte value="xd"/>¿Quieres jugar otra vez?</translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation>Sudoku resuelto</translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation>¿Quieres salir?</translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation>Archivos SKU (*.sku)</translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation>Si había una partida guardada ahí, sigue intacta.</translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation>La partida no se ha guardado.<byte value="xd"/>Sudoku Tessaro no pudo escribir %1: %2.<byte value="xd"/>%3 Elige otra carpeta u otro nombre y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Partida no guardada</translation>
    </message>
    <message>
        <source>my game</source>
        <translation>mi partida</translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se pudo escribir primero su copia de seguridad en %1 (%2)</translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation>Puede que el archivo contenga ahora solo una parte de la partida; la partida completa se conserva en una copia que Sudoku Tessaro te ofrecerá la próxima vez que abras el archivo.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>la región %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation>repite el %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;, and the form follows how many there are.</extracomment>
        <translation>
            <numerusform>nota %1</numerusform>
            <numerusform>notas %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>Modo &amp;lápiz</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation>Anotar todos los &amp;candidatos</translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation>&amp;Borrar todas las notas</translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation>Quitar notas al &amp;escribir</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Resaltar &amp;fila, columna y región</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation>Resaltar &amp;números iguales</translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation>Mostrar re&amp;peticiones</translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation>Réc&amp;ords</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation>LÁPIZ</translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation>Modo lápiz</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>Row %1 givens: %2</source>
        <translation>Fijos de la fila %1: %2</translation>
    </message>
    <message>
        <source>Column %1 givens: %2</source>
        <translation>Fijos de la columna %1: %2</translation>
    </message>
    <message>
        <source>Region givens: %1</source>
        <translation>Fijos de la región: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>What a screen reader hears after HINT; %1 is the cell and its digit, &quot;row 3, column 5: 7&quot;.</extracomment>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Marked wrong: %1</source>
        <extracomment>What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells, &quot;row 1, column 2: 7; row 4, column 5: 3&quot;.</extracomment>
        <translation>Marcadas como erróneas: %1</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>E&amp;xplicar un paso</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation>No tardaré mucho...</translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation>Un poco más de lo que pensaba.</translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation>Hago lo que puedo, ten paciencia.</translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation>Este es bastante difícil de resolver. Mmm.</translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation>Quizá deberías ir a tomar algo.</translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation>Solo tengo un cerebro pequeñito, no me metas prisa.</translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation>Ya casi lo tengo. La respuesta está a la vuelta de la esquina.</translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation>Esto está resultando muy duro. Aguanta un minuto más.</translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation>Ya estoy sudando. Creo que voy a toda máquina. Ah, sí, eso es, ¡eureka! :-)</translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation>Creando sudoku</translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation>Esto puede tardar un rato.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation>Ya lo he resuelto. Aquí tienes el sudoku.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>By the Tessaro team</source>
        <translation>Del equipo Tessaro</translation>
    </message>
</context>
<context>
    <name>Get_info</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation>Cualquiera de los campos puede quedar vacío.</translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation>Lo siento, solo hay poco espacio.</translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation>Imprimir hoja - Título y número del sudoku</translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation>Haz clic en Aceptar cuando termines.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation>Haz clic para cambiar de Sí a No o al revés.</translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation>¿Imprimo el sudoku?</translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation>¿Imprimo su solución?</translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation>Haz clic para cambiar de sí a no o al revés</translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation>Escribe el título a imprimir</translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation>Escribe el número a imprimir</translation>
    </message>
    <message>
        <source>The only way out of this window; Return presses it from anywhere.</source>
        <translation>La única salida de esta ventana; Intro la pulsa desde cualquier lugar.</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation>El Sudoku es un pasatiempo que pone a prueba la lógica y la percepción. Hay que recorrer con la vista filas, columnas y regiones, procurando que nada se repita. Para resolverlo con éxito, debes prever si el número elegido encaja en el tablero sin que se repita en ninguna fila, columna o región.</translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation>La palabra Sudoku es japonesa y significa «los números deben ser únicos»: cada número solo puede aparecer una vez. La idea se remonta a los cuadrados numéricos que se estudiaban en la Europa del siglo XVIII, y el juego tal como lo conocemos hoy se publicó por primera vez en una revista de pasatiempos en los años setenta.</translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation>En 1986 el juego se publicó en Japón, donde enseguida ganó popularidad. Pronto, periódicos de varios países imprimieron sus propias versiones. Esta versión se basa en la versión japonesa de 1986.</translation>
    </message>
    <message>
        <source>A solved puzzle</source>
        <translation>Un sudoku resuelto</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Cierra esta página</translation>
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
        <translation>Haz clic en cualquier casilla blanca para empezar a escribir números.<byte value="xd"/>Las casillas naranjas son pistas (llamadas números fijos) y no se pueden cambiar.<byte value="xd"/><byte value="xd"/>Con la tecla TAB puedes moverte entre casillas blancas contiguas.<byte value="xd"/>Las demás teclas de letras están desactivadas.</translation>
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
        <translation>Para empezar una partida, elige Nueva partida.</translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation>Para abrir una partida guardada, elige Abrir.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation>Para empezar una partida, haz clic en Nueva partida.</translation>
    </message>
    <message>
        <source>The start window&apos;s File menu: New Game, Open, Exit</source>
        <translation>El menú Archivo de la ventana de inicio: Nueva partida, Abrir, Salir</translation>
    </message>
    <message>
        <source>A puzzle: orange givens among white squares</source>
        <translation>Un sudoku: fijos naranjas entre casillas blancas</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Cierra las páginas de ayuda</translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation>Notas</translation>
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
        <translation>Pu&amp;zle</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperto</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>&amp;Sudoku del día</translation>
    </message>
    <message>
        <source>Making the puzzle you chose.</source>
        <translation>Creando el sudoku que elegiste.</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Últimas partidas</translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation>Aún no has terminado ninguna partida.</translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation>Partidas terminadas: %1
Mejor tiempo: %2
Mejor puntuación: %3</translation>
    </message>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation>No se pudieron leer tus récords, así que se ha empezado un registro nuevo.<byte value="xd"/>El archivo anterior se ha conservado como %1.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Esta partida no se ha añadido a tus récords: %1.<byte value="xd"/>Haz sitio en %2; la próxima partida que termines se volverá a registrar.</translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation>Récords no guardados</translation>
    </message>
    <message>
        <source>another Sudoku Tessaro kept them locked</source>
        <translation>otro Sudoku Tessaro los mantenía bloqueados</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Sudoku Tessaro may not write %2. Make that file and its folder yours to write; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Esta partida no se ha añadido a tus récords: %1.<byte value="xd"/>Sudoku Tessaro no puede escribir en %2. Date permiso de escritura sobre ese archivo y su carpeta; la próxima partida que termines se volverá a registrar.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Your records in %2 are kept as they were; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Esta partida no se ha añadido a tus récords: %1.<byte value="xd"/>Tus récords en %2 se conservan como estaban; la próxima partida que termines se volverá a registrar.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Daily Puzzle, %1</source>
        <extracomment>%1 is the daily puzzle&apos;s grade.</extracomment>
        <translation>Sudoku del día, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n finished, best time %2, best score %3</source>
        <extracomment>%1 is the kind of puzzle, %2 the best time, %3 the best score.</extracomment>
        <translation>
            <numerusform>%1: %n terminado, mejor tiempo %2, mejor puntuación %3</numerusform>
            <numerusform>%1: %n terminados, mejor tiempo %2, mejor puntuación %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily streak: %n day(s), longest %1, last on %2</source>
        <extracomment>%1 is the longest streak, %2 the date of the last daily puzzle finished.</extracomment>
        <translation>
            <numerusform>Racha diaria: %n día, la más larga %1, último el %2</numerusform>
            <numerusform>Racha diaria: %n días, la más larga %1, último el %2</numerusform>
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
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>back</source>
        <translation>anterior</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Cierra las páginas de ayuda</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation>Sudoku Tessaro versión 1.0</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No program on this computer opens this address.</source>
        <translation>Ningún programa de este equipo abre esta dirección.</translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation>Sudoku Tessaro - Reglas</translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation>Reglas del Sudoku:</translation>
    </message>
    <message>
        <source>region</source>
        <translation>región</translation>
    </message>
    <message>
        <source>column</source>
        <translation>columna</translation>
    </message>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation>Un sudoku resuelto:</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation>1.  Cada casilla vacía debe llevar un número del uno al nueve<byte value="xd"/><byte value="xd"/>2.  Cada fila debe contener los números del uno al nueve.<byte value="xd"/><byte value="xd"/>3.  Cada columna debe contener los números del uno al nueve<byte value="xd"/><byte value="xd"/>4.  Cada región debe contener los números del uno al nueve.</translation>
    </message>
    <message>
        <source>A solved puzzle with a region, a column and a row picked out</source>
        <translation>Un sudoku resuelto con una región, una columna y una fila resaltadas</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Cierra esta página</translation>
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
        <translation>Haz clic en Reiniciar para vaciar el tablero y volver a empezar.</translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation>Haz clic en Nueva partida para crear un sudoku nuevo</translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation>Haz clic en Abrir para cargar un sudoku guardado anteriormente.</translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation>Haz clic en Guardar para guardar el sudoku y el tiempo actual.</translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation>Haz clic en Imprimir hoja para imprimir el sudoku o su solución.</translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation>Haz clic en Salir para guardar la partida y salir.</translation>
    </message>
    <message>
        <source>The board&apos;s File menu: Restart, New Game, Open, Save, Print Worksheet, Exit</source>
        <translation>El menú Archivo del tablero: Reiniciar, Nueva partida, Abrir, Guardar, Imprimir hoja, Salir</translation>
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
        <translation>El reloj:</translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation>El reloj se pone en marcha en cuanto se crea un sudoku nuevo o </translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation>se carga un sudoku guardado.</translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation>El reloj se detiene cuando pulsas:</translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation>Archivo o Ayuda</translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation>Listo, Nuevo sudoku, Revisar o Solución</translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation>El reloj se reanuda cuando haces clic en el sudoku o pasas el ratón por encima.</translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation>El reloj empieza en 00:00:00 al abrir un sudoku de la versión 1.0.</translation>
    </message>
    <message>
        <source>The timer showing 00:00:03</source>
        <translation>El cronómetro marca 00:00:03</translation>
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
        <translation>Haz clic en LISTO cuando hayas completado el sudoku.</translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation>Haz clic en PISTA si quieres otro «número fijo»</translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation>Haz clic en REVISAR si quieres ver tus errores.</translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation>Haz clic en SOLUCIÓN para ver la solución.</translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation>Haz clic en NUEVO SUDOKU para crear un sudoku nuevo.</translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation>Haz clic en SALIR - cuando quieras salir y guardar la partida.</translation>
    </message>
    <message>
        <source>The board&apos;s buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT</source>
        <translation>Los botones del tablero: LISTO, PISTA, REVISAR, SOLUCIÓN, NUEVO SUDOKU, SALIR</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir hoja</translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation>No se pudo acceder a ninguna impresora: no se pudo cargar la biblioteca de impresión %1.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation>No se pudo acceder a ninguna impresora: falló la conexión con el servidor de impresión en %1.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation>No se pudo acceder a ninguna impresora: falló la conexión con el servidor de impresión en %1 con el error «%2».</translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation>No se pudo acceder a ninguna impresora: el servidor de impresión en %1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation>No hay ninguna impresora configurada: el servidor de impresión en %1 no tiene impresora predeterminada.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation>El servidor de impresión en %1 rechazó la hoja.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation>El servidor de impresión en %1 rechazó la hoja con el mensaje «%2».</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation>La impresora %1 rechazó la hoja.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation>La impresora %1 rechazó la hoja con el mensaje «%2».</translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation>En su lugar, la hoja se ha guardado como archivos PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>En su lugar, la hoja se ha guardado como archivo PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation>En su lugar, el resto de la hoja se ha guardado como archivos PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>En su lugar, el resto de la hoja se ha guardado como archivo PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation>Configura una impresora o comprueba que se puede escribir en esta carpeta, y vuelve a imprimir la hoja.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Tampoco se pudo guardar la hoja como archivos PDF en esta carpeta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Tampoco se pudo guardar la hoja como archivo PDF en esta carpeta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation>Tampoco se pudo guardar el resto de la hoja como archivos PDF en esta carpeta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Tampoco se pudo guardar el resto de la hoja como archivo PDF en esta carpeta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation>En su lugar, solo una parte se pudo guardar como archivo PDF:<byte value="xd"/>%1<byte value="xd"/>El resto no se pudo guardar en esta carpeta:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation>En su lugar, solo una parte se pudo guardar como archivos PDF:<byte value="xd"/>%1<byte value="xd"/>El resto no se pudo guardar en esta carpeta:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>La impresora %1 está en pausa: la hoja espera en su cola y se imprimirá cuando se reanude la impresora en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>La impresora %1 está en pausa: las páginas que se le enviaron esperan en su cola y se imprimirán cuando se reanude la impresora en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation>Enviando la hoja a la impresora…</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation>Sudoku Tessaro - Imprimiendo</translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation>No se pudo componer la hoja para imprimirla, así que no se ha impreso ni guardado nada. Vuelve a imprimir la hoja.</translation>
    </message>
    <message>
        <source>Files here whose names this system cannot spell:</source>
        <translation>Archivos de esta carpeta cuyo nombre este sistema no sabe escribir:</translation>
    </message>
    <message>
        <source>%1 is not a settings file Sudoku Tessaro wrote, so it was renamed %2 and the options start from their defaults.</source>
        <extracomment>On the standard error at start. %1 is the settings file, %2 the name it was given.</extracomment>
        <translation>%1 no es un archivo de ajustes escrito por Sudoku Tessaro, así que se ha renombrado como %2 y las opciones vuelven a sus valores predeterminados.</translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation>Generado a las %1 del %2</translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation>Fecha: %1, %2 Sudoku n.º:_______</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Sudoku n.º:</translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation>Sudoku Tessaro: %1</translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation>Sudoku n.º: %1</translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation>Sudoku Tessaro - tablero</translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation>Sudoku Tessaro - solución</translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation>Sudoku Tessaro: Solución</translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation>Los sudokus impresos desde Sudoku Tessaro son tuyos: puedes resolverlos y copiarlos para tu familia, tus amigos o una clase. Por favor, no los vendas ni los publiques sin permiso de sus creadores.</translation>
    </message>
</context>
</TS>
