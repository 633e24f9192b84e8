<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>There are %1 blanks</source>
        <extracomment>%1 is the number of blanks, with a blank before it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made%1 mistakes.</source>
        <extracomment>%1 is the number of mistakes, with a blank before it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Paused </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>my game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Made by the Tessaro team</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Get_info</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Click any of the white squares to start entering numbers.<byte value="xd"/>The orange squares are hints (known as givens), they cannot be changed.<byte value="xd"/><byte value="xd"/>You can use the TAB key to move between adjacent white squares.<byte value="xd"/>All other letter keys are disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Tutorial 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start a new game select New Game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Tutorial </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help_rules3</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Restart to clear the board, and start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help_rules4</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Timer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help_tutorial2</name>
    <message>
        <source>Sudoku Tessaro - Tutorial 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click done when you have completed the puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
