<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation>Sudoku Tessaro, un jeu de Sudoku pour un joueur.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation>Une partie enregistrée (.sku) à ouvrir après l&apos;introduction.</translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation>un seul fichier de partie peut être ouvert.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name of the saved game in the command line&apos;s usage, &quot;Usage: sudoku-tessaro [options] [game]&quot;.</extracomment>
        <translation>partie</translation>
    </message>
</context>
<context>
    <name>ExplainStep</name>
    <message>
        <source>Full house</source>
        <translation>Dernière case libre</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Singleton caché</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Pointage</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Réclamation</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Paire nue</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Paire cachée</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Triplet nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Triplet caché</translation>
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
        <translation>Quadruplet nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Quadruplet caché</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Coloriage simple</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>Chaîne X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>Chaîne XY</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Chaîne alternée</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>l%1c%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloc %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 (rating %2): look at %3.</source>
        <extracomment>%1 is a technique&apos;s name, %2 its rating, %3 the rows, columns, boxes or cells.</extracomment>
        <translation>%1 (cote %2) : regardez %3.</translation>
    </message>
    <message>
        <source>the ringed candidates %1 cause it. </source>
        <extracomment>The candidates are drawn ringed on the board.</extracomment>
        <translation>les candidats entourés %1 la justifient. </translation>
    </message>
    <message>
        <source>It places %1 in %2.</source>
        <extracomment>The digit is drawn in a square on the board.</extracomment>
        <translation>Elle place %1 en %2.</translation>
    </message>
    <message>
        <source>It removes the crossed-out %1.</source>
        <extracomment>The candidates are drawn crossed out on the board.</extracomment>
        <translation>Elle retire les candidats barrés %1.</translation>
    </message>
    <message>
        <source>%1 placed in %2.</source>
        <translation>%1 placé en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) removed.</source>
        <translation>
            <numerusform>%n candidat retiré.</numerusform>
            <numerusform>%n candidats retirés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.</source>
        <translation>Le %1 en %2 est faux : aucune solution de cette grille ne l’admet. Retirez-le d’abord.</translation>
    </message>
    <message>
        <source>No step of logic leads on from here. HINT (F3) fills in a cell for you.</source>
        <translation>Aucune étape logique ne mène plus loin d’ici. INDICE (F3) remplit une case pour vous.</translation>
    </message>
    <message>
        <source>Every cell is filled: press DONE.</source>
        <translation>Toutes les cases sont remplies : appuyez sur FINI.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation>La ligne %1 ne contient pas de nombre.</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>La ligne %1 contient «&#xa0;%2&#xa0;», qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation>Le fichier s&apos;arrête après la ligne %1, alors qu&apos;une partie enregistrée compte %2 lignes.</translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation>La ligne %1 contient la valeur de temps %2, trop grande pour le chrono d&apos;une partie.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est ni une valeur de temps (30000 ou plus) ni un chiffre de solution de 1 à 9.</translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation>La ligne %1 contient le chiffre de solution %2, alors que les chiffres de solution vont de 1 à 9.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>C&apos;est un dossier ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le fichier n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation>&amp;Ouvrir </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutoriel</translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation>&amp;Histoire du Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation>Merci d&apos;avoir joué à Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation>Fichiers Sudoku (*.SKU *.sku)</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>La partie enregistrée dans %1 n&apos;a pas pu être ouverte.<byte value="xd"/>%2<byte value="xd"/>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation>Partie non ouverte</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation>La partie enregistrée dans %1 n&apos;a pas pu être ouverte.<byte value="xd"/>%2<byte value="xd"/>Sudoku Tessaro en conserve une copie, enregistrée à %3 le %4. Ouvrir cette copie&#xa0;?</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation>Sudoku Tessaro n&apos;a pas le droit de lire le dossier qui le contient (permission refusée).</translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation>Son nom ou son chemin est plus long que ce que le système autorise.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation>Sudoku Tessaro n&apos;a pas le droit de lire le fichier (permission refusée).</translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation>Les notes s&apos;arrêtent après la ligne %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation>La ligne %1 ne contient pas de notes.</translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation>La ligne %1 place des notes sur un chiffre donné.</translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation>La partie enregistrée dans %1 a été ouverte sans ses notes&#xa0;: elles n&apos;ont pas pu être lues.<byte value="xd"/>%2<byte value="xd"/>Notez-les à nouveau si vous en avez besoin&#xa0;; le prochain enregistrement les sauvegardera de nouveau.</translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation>Notes non ouvertes</translation>
    </message>
    <message>
        <source>Sudoku Tessaro</source>
        <translation>Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro was stopped while saving it.</source>
        <translation>Sudoku Tessaro a été interrompu pendant qu&apos;il l&apos;enregistrait.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s section ends after line %1.</source>
        <translation>La section de la grille s’arrête après la ligne %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold the puzzle&apos;s kind, grade or date.</source>
        <translation>La ligne %1 ne contient pas le type, le niveau ou la date de la grille.</translation>
    </message>
    <message>
        <source>Line %1 does not hold a row of the puzzle&apos;s givens.</source>
        <translation>La ligne %1 ne contient pas une rangée des chiffres donnés.</translation>
    </message>
    <message>
        <source>Line %1 holds a given where the board has none.</source>
        <translation>La ligne %1 place un chiffre donné là où la grille n’en a pas.</translation>
    </message>
    <message>
        <source>The game in %1 was opened as a classic puzzle: its grade could not be read.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with the section that tells its kind of puzzle.</extracomment>
        <translation>La partie de %1 a été ouverte comme grille classique : son niveau n’a pas pu être lu.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Grade not opened</source>
        <translation>Niveau non ouvert</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message numerus="yes">
        <source>There are  %n blanks</source>
        <extracomment>%n is the number of blanks.</extracomment>
        <translation>
            <numerusform>Il y a %n case vide</numerusform>
            <numerusform>Il y a %n cases vides</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation>La grille est incorrecte.</translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation>Vous avez fait une erreur.</translation>
    </message>
    <message numerus="yes">
        <source>You have made %n mistakes.</source>
        <extracomment>%n is the number of mistakes, two or more.</extracomment>
        <translation>
            <numerusform>Vous avez fait %n erreur.</numerusform>
            <numerusform>Vous avez fait %n erreurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation>La grille est correcte.</translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation>Toutes les cases sont remplies et justes. Appuyez sur FINI pour terminer la grille.</translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation>La grille est incomplète</translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation>La grille est incomplète. </translation>
    </message>
    <message>
        <source> Paused </source>
        <translation> En pause </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FINI</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>INDICE</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VÉRIFIER</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>SOLUTION</translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation>NOUVELLE GRILLE</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SORTIR</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>chiffre donné %1</translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation>%1, marqué comme faux</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutoriel</translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation>&amp;Histoire du Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation>Voulez-vous que je vous montre où&#xa0;?</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation>Résoudre la grille.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation>Voulez-vous que je la résolve&#xa0;?</translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation>Solution de la grille</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>Nouvelle grille&#xa0;?</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation>La grille a été résolue à l&apos;aide d&apos;indices. Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation>Vous êtes un génie certifié. Votre score&#xa0;:%1 sur 100.<byte value="xd"/>Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation>La grille est résolue</translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation>Voulez-vous quitter&#xa0;?</translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation>Fichiers SKU (*.sku)</translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation>Une partie enregistrée là auparavant reste inchangée.</translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation>La partie n&apos;a pas été enregistrée.<byte value="xd"/>Sudoku Tessaro n&apos;a pas pu écrire %1&#xa0;: %2.<byte value="xd"/>%3 Choisissez un autre dossier ou un autre nom, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Partie non enregistrée</translation>
    </message>
    <message>
        <source>my game</source>
        <translation>ma partie</translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation>Le fichier est peut-être désormais incomplet&#xa0;; la partie entière est conservée dans une copie que Sudoku Tessaro proposera à la prochaine ouverture du fichier.</translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>sa copie de sécurité n&apos;a pas pu être écrite au préalable dans %1 (%2)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>la région %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation>répète le chiffre %1 dans %2</translation>
    </message>
    <message numerus="yes">
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;, and the form follows how many there are.</extracomment>
        <translation>
            <numerusform>note %1</numerusform>
            <numerusform>notes %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>Mode &amp;crayon</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation>Noter tous les ca&amp;ndidats</translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation>&amp;Effacer toutes les notes</translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation>Retirer les notes à la &amp;saisie</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Surligner ligne, colonne et ré&amp;gion</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation>Surligner les chiffres &amp;identiques</translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation>Afficher les c&amp;onflits</translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation>Recor&amp;ds</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation>CRAYON</translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation>Mode crayon</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Row %1 givens: %2</source>
        <translation>Chiffres donnés de la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Column %1 givens: %2</source>
        <translation>Chiffres donnés de la colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Region givens: %1</source>
        <translation>Chiffres donnés de la région&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>What a screen reader hears after HINT; %1 is the cell and its digit, &quot;row 3, column 5: 7&quot;.</extracomment>
        <translation>Indice : %1</translation>
    </message>
    <message>
        <source>Marked wrong: %1</source>
        <extracomment>What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells, &quot;row 1, column 2: 7; row 4, column 5: 3&quot;.</extracomment>
        <translation>Marquées fausses : %1</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>E&amp;xpliquer une étape</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation>Je n&apos;en ai pas pour longtemps...</translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation>Un peu plus long que prévu.</translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation>Je fais de mon mieux, merci de patienter.</translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation>Celle-ci est plutôt difficile à résoudre. Hmmm.</translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation>Vous devriez peut-être aller vous chercher à boire.</translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation>Je n&apos;ai qu&apos;un petit cerveau, un peu d&apos;indulgence.</translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation>J&apos;y suis presque. La réponse n&apos;est plus très loin.</translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation>C&apos;est vraiment coriace. Encore une petite minute.</translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation>Je commence à transpirer. Je crois que je passe la vitesse supérieure. Ah oui, ça y est, eurêka.&#xa0;:-)</translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation>Création de la grille</translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation>Cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation>Je l&apos;ai résolue. Voici maintenant la grille.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>By the Tessaro team</source>
        <translation>Par l’équipe Tessaro</translation>
    </message>
</context>
<context>
    <name>Get_info</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation>Chaque champ peut rester vide.</translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation>Désolé, la place est limitée.</translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation>Imprimer la fiche - Titre et numéro de grille</translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Grille n°&#xa0;:</translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation>Cliquez sur OK une fois terminé. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation>Cliquez pour alterner entre Oui et Non.</translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation>Dois-je imprimer la grille&#xa0;?</translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation>Dois-je imprimer sa solution&#xa0;?</translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation>Cliquez pour alterner entre oui et non</translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation>Saisissez le titre à imprimer</translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation>Saisissez le numéro à imprimer</translation>
    </message>
    <message>
        <source>The only way out of this window; Return presses it from anywhere.</source>
        <translation>La seule façon de quitter cette fenêtre ; Entrée l&apos;actionne depuis n&apos;importe où.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation>Le Sudoku est un jeu de réflexion qui fait appel à la logique et à la perception. Il vous faut parcourir du regard lignes, colonnes et régions en veillant à ce qu&apos;aucun chiffre ne se répète. Pour réussir la grille, vous devez déterminer à l&apos;avance si le chiffre choisi y a sa place, sans jamais le répéter dans une ligne, une colonne ou une région.</translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation>Le mot Sudoku est japonais et signifie «&#xa0;les chiffres doivent être uniques&#xa0;»&#xa0;: chaque chiffre ne peut apparaître qu&apos;une fois. L&apos;idée du jeu remonte aux carrés de nombres étudiés dans l&apos;Europe du XVIIIe siècle, et le jeu tel que nous le pratiquons aujourd&apos;hui a été publié pour la première fois dans un magazine de jeux dans les années 1970.</translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation>En 1986, le jeu a été publié au Japon, où il est vite devenu populaire. Des journaux de plusieurs pays en ont bientôt imprimé leurs propres versions. Cette version-ci s&apos;inspire de la version japonaise de 1986.</translation>
    </message>
    <message>
        <source>A solved puzzle</source>
        <translation>Une grille résolue</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Ferme cette page</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - History</source>
        <translation>Sudoku Tessaro - Histoire</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Click any of the white squares to start entering numbers.<byte value="xd"/>The orange squares are hints (known as givens), they cannot be changed.<byte value="xd"/><byte value="xd"/>You can use the TAB key to move between adjacent white squares.<byte value="xd"/>All other letter keys are disabled.</source>
        <translation>Cliquez sur l&apos;une des cases blanches pour commencer à saisir des chiffres.<byte value="xd"/>Les cases orange sont des indices (les «&#xa0;chiffres donnés&#xa0;»)&#xa0;: elles ne peuvent pas être modifiées.<byte value="xd"/><byte value="xd"/>La touche TAB permet de passer d&apos;une case blanche à la suivante.<byte value="xd"/>Toutes les autres touches de lettres sont désactivées.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Tutorial 1</source>
        <translation>Sudoku Tessaro - Tutoriel 1</translation>
    </message>
    <message>
        <source>Tutorial:</source>
        <translation>Tutoriel&#xa0;:</translation>
    </message>
    <message>
        <source>To start a new game select New Game.</source>
        <translation>Pour une nouvelle partie, choisissez Nouvelle partie.</translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation>Pour ouvrir une partie existante, choisissez Ouvrir.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation>Pour une nouvelle partie, cliquez sur Nouvelle partie.</translation>
    </message>
    <message>
        <source>The start window&apos;s File menu: New Game, Open, Exit</source>
        <translation>Le menu Fichier de la fenêtre d’accueil&#xa0;: Nouvelle partie, Ouvrir, Quitter</translation>
    </message>
    <message>
        <source>A puzzle: orange givens among white squares</source>
        <translation>Une grille&#xa0;: des chiffres donnés orange parmi des cases blanches</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Ferme les pages d’aide</translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation>note %1</translation>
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
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Grille du &amp;jour</translation>
    </message>
    <message>
        <source>Making the puzzle you chose.</source>
        <translation>Je prépare la grille que vous avez choisie.</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Dernières parties</translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation>Aucune partie terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation>Parties terminées&#xa0;: %1
Meilleur temps&#xa0;: %2
Meilleur score&#xa0;: %3</translation>
    </message>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation>Vos records n&apos;ont pas pu être lus&#xa0;; une nouvelle liste a donc été commencée.<byte value="xd"/>L&apos;ancien fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Cette partie n&apos;a pas été ajoutée à vos records&#xa0;: %1.<byte value="xd"/>Libérez de la place dans %2&#xa0;; la prochaine partie terminée sera de nouveau enregistrée.</translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation>Records non enregistrés</translation>
    </message>
    <message>
        <source>another Sudoku Tessaro kept them locked</source>
        <translation>une autre partie de Sudoku Tessaro les gardait verrouillés</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Sudoku Tessaro may not write %2. Make that file and its folder yours to write; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Cette partie n&apos;a pas été ajoutée à vos records : %1.<byte value="xd"/>Sudoku Tessaro n&apos;a pas le droit d&apos;écrire %2. Donnez-vous le droit d&apos;écrire ce fichier et son dossier ; la prochaine partie terminée sera de nouveau enregistrée.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Your records in %2 are kept as they were; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Cette partie n&apos;a pas été ajoutée à vos records : %1.<byte value="xd"/>Vos records dans %2 restent tels qu&apos;ils étaient ; la prochaine partie terminée sera de nouveau enregistrée.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Daily Puzzle, %1</source>
        <extracomment>%1 is the daily puzzle&apos;s grade.</extracomment>
        <translation>Grille du jour, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n finished, best time %2, best score %3</source>
        <extracomment>%1 is the kind of puzzle, %2 the best time, %3 the best score.</extracomment>
        <translation>
            <numerusform>%1 : %n terminée, meilleur temps %2, meilleur score %3</numerusform>
            <numerusform>%1 : %n terminées, meilleur temps %2, meilleur score %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily streak: %n day(s), longest %1, last on %2</source>
        <extracomment>%1 is the longest streak, %2 the date of the last daily puzzle finished.</extracomment>
        <translation>
            <numerusform>Série quotidienne : %n jour, la plus longue %1, dernière le %2</numerusform>
            <numerusform>Série quotidienne : %n jours, la plus longue %1, dernière le %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Tutorial </source>
        <translation>Tutoriel </translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>back</source>
        <translation>précédent</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Ferme les pages d’aide</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation>Sudoku Tessaro version 1.0</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Mail&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No program on this computer opens this address.</source>
        <translation>Aucun programme de cet ordinateur n&apos;ouvre cette adresse.</translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation>Sudoku Tessaro - Règles</translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation>Règles du Sudoku&#xa0;:</translation>
    </message>
    <message>
        <source>region</source>
        <translation>région</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation>Grille résolue&#xa0;:</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation>1.  Toutes les cases vides doivent être remplies avec un chiffre de un à neuf.<byte value="xd"/><byte value="xd"/>2.  Chaque ligne doit contenir tous les chiffres de un à neuf.<byte value="xd"/><byte value="xd"/>3.  Chaque colonne doit contenir tous les chiffres de un à neuf.<byte value="xd"/><byte value="xd"/>4.  Chaque région doit contenir tous les chiffres de un à neuf.</translation>
    </message>
    <message>
        <source>A solved puzzle with a region, a column and a row picked out</source>
        <translation>Une grille résolue où une région, une colonne et une ligne sont mises en évidence</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Ferme cette page</translation>
    </message>
</context>
<context>
    <name>help_rules3</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 3</source>
        <translation>Sudoku Tessaro - Tutoriel 3</translation>
    </message>
    <message>
        <source>Click Restart to clear the board, and start again.</source>
        <translation>Cliquez sur Recommencer pour vider la grille et repartir de zéro.</translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation>Cliquez sur Nouvelle partie pour créer une nouvelle grille.</translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation>Cliquez sur Ouvrir pour charger une grille enregistrée.</translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation>Cliquez sur Enregistrer pour sauver votre grille et votre temps.</translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation>Cliquez sur Imprimer la fiche pour imprimer la grille ou sa solution. </translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation>Cliquez sur Quitter pour enregistrer la partie et quitter.</translation>
    </message>
    <message>
        <source>The board&apos;s File menu: Restart, New Game, Open, Save, Print Worksheet, Exit</source>
        <translation>Le menu Fichier de la grille&#xa0;: Recommencer, Nouvelle partie, Ouvrir, Enregistrer, Imprimer la fiche, Quitter</translation>
    </message>
</context>
<context>
    <name>help_rules4</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 4</source>
        <translation>Sudoku Tessaro - Tutoriel 4</translation>
    </message>
    <message>
        <source>The Timer:</source>
        <translation>Le chrono&#xa0;:</translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation>Le chrono démarre dès qu&apos;une nouvelle grille est créée ou qu&apos;une </translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation>grille enregistrée est chargée.</translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation>Le chrono se met en pause lors d&apos;un clic sur&#xa0;:</translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation>Fichier ou Aide</translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation>Fini, Nouvelle grille, Vérifier ou Solution</translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation>Le chrono repart dès que vous cliquez sur la grille ou que vous la survolez avec la souris.</translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation>Le chrono part de 00:00:00 si vous ouvrez une grille de la version 1.0. </translation>
    </message>
    <message>
        <source>The timer showing 00:00:03</source>
        <translation>Le chronomètre affiche 00:00:03</translation>
    </message>
</context>
<context>
    <name>help_tutorial2</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 2</source>
        <translation>Sudoku Tessaro - Tutoriel 2</translation>
    </message>
    <message>
        <source>Click done when you have completed the puzzle.</source>
        <translation>Cliquez sur FINI quand vous avez rempli la grille.</translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation>Cliquez sur INDICE pour obtenir un autre «&#xa0;chiffre donné&#xa0;».</translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation>Cliquez sur VÉRIFIER pour voir vos erreurs.</translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation>Cliquez sur SOLUTION pour afficher la grille résolue.</translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation>Cliquez sur NOUVELLE GRILLE pour créer une nouvelle grille.</translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation>Cliquez sur SORTIR pour enregistrer la partie et quitter.</translation>
    </message>
    <message>
        <source>The board&apos;s buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT</source>
        <translation>Les boutons de la grille&#xa0;: FINI, INDICE, VÉRIFIER, SOLUTION, NOUVELLE GRILLE, SORTIR</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation>Aucune imprimante n&apos;est accessible&#xa0;: la bibliothèque d&apos;impression %1 n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation>Aucune imprimante n&apos;est accessible&#xa0;: la connexion au serveur d&apos;impression %1 a échoué.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation>Aucune imprimante n&apos;est accessible&#xa0;: la connexion au serveur d&apos;impression %1 a échoué avec le message «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation>Aucune imprimante n&apos;est accessible&#xa0;: le serveur d&apos;impression %1 n&apos;a pas répondu dans les %2 secondes.</translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation>Aucune imprimante n&apos;est configurée&#xa0;: le serveur d&apos;impression %1 n&apos;a pas d&apos;imprimante par défaut.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation>Le serveur d&apos;impression %1 a refusé la fiche.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation>Le serveur d&apos;impression %1 a refusé la fiche avec le message «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation>L&apos;imprimante %1 a refusé la fiche.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation>L&apos;imprimante %1 a refusé la fiche avec le message «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation>La fiche a été enregistrée à la place dans des fichiers PDF&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>La fiche a été enregistrée à la place dans un fichier PDF&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation>Le reste de la fiche a été enregistré à la place dans des fichiers PDF&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Le reste de la fiche a été enregistré à la place dans un fichier PDF&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation>Configurez une imprimante ou vérifiez que ce dossier est accessible en écriture, puis imprimez à nouveau la fiche.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>La fiche n&apos;a pas non plus pu être enregistrée dans des fichiers PDF dans ce dossier&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>La fiche n&apos;a pas non plus pu être enregistrée dans un fichier PDF dans ce dossier&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation>Le reste de la fiche n&apos;a pas non plus pu être enregistré dans des fichiers PDF dans ce dossier&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Le reste de la fiche n&apos;a pas non plus pu être enregistré dans un fichier PDF dans ce dossier&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation>Seule une partie de la fiche a pu être enregistrée à la place dans un fichier PDF&#xa0;:<byte value="xd"/>%1<byte value="xd"/>Le reste n&apos;a pas pu être enregistré dans ce dossier&#xa0;:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation>Seule une partie de la fiche a pu être enregistrée à la place dans des fichiers PDF&#xa0;:<byte value="xd"/>%1<byte value="xd"/>Le reste n&apos;a pas pu être enregistré dans ce dossier&#xa0;:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>L&apos;imprimante %1 est en pause&#xa0;: la fiche attend dans sa file d&apos;impression et sera imprimée dès que l&apos;imprimante sera relancée dans les paramètres d&apos;impression du système.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>L&apos;imprimante %1 est en pause&#xa0;: les pages qui lui ont été envoyées attendent dans sa file d&apos;impression et seront imprimées dès que l&apos;imprimante sera relancée dans les paramètres d&apos;impression du système.</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation>Envoi de la fiche à l&apos;imprimante…</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation>Sudoku Tessaro - Impression</translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation>La mise en page de la fiche pour l&apos;impression a échoué&#xa0;: rien n&apos;a été imprimé ni enregistré. Imprimez à nouveau la fiche.</translation>
    </message>
    <message>
        <source>Files here whose names this system cannot spell:</source>
        <translation>Fichiers de ce dossier dont ce système ne sait pas écrire le nom&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is not a settings file Sudoku Tessaro wrote, so it was renamed %2 and the options start from their defaults.</source>
        <extracomment>On the standard error at start. %1 is the settings file, %2 the name it was given.</extracomment>
        <translation>%1 n&apos;est pas un fichier de réglages écrit par Sudoku Tessaro ; il a donc été renommé %2 et les options reprennent leurs valeurs par défaut.</translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation>Créée à %1, le %2</translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation>Créée à %1, le %2 – Grille n°&#xa0;:_______</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Grille n°&#xa0;:</translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation>Sudoku Tessaro&#xa0;: %1</translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation>Grille n°&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation>Grille Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation>Solution Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation>Sudoku Tessaro&#xa0;: Solution</translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation>Les grilles imprimées depuis Sudoku Tessaro sont à vous&#xa0;: résolvez-les et copiez-les pour votre famille, vos amis ou une classe. Merci de ne pas les vendre ni les publier sans l&apos;autorisation de leurs auteurs.</translation>
    </message>
</context>
</TS>
