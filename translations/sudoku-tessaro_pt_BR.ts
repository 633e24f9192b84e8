<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sudoku Tessaro, a Sudoku game for one player.</source>
        <translation>Sudoku Tessaro, um jogo de Sudoku para um jogador.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>A saved game (.sku) to open after the intro.</source>
        <translation>Jogo salvo (.sku) a ser aberto após a introdução.</translation>
    </message>
    <message>
        <source>only one game file can be opened.</source>
        <translation>só é possível abrir um arquivo de jogo.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The name of the saved game in the command line&apos;s usage, &quot;Usage: sudoku-tessaro [options] [game]&quot;.</extracomment>
        <translation>jogo</translation>
    </message>
</context>
<context>
    <name>ExplainStep</name>
    <message>
        <source>Full house</source>
        <translation>Última casa</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Único oculto</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Único nu</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Apontamento</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Reivindicação</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Par nu</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Par oculto</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Trio nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Trio oculto</translation>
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
        <translation>Quarteto nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Quarteto oculto</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Coloração simples</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>Cadeia X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>Cadeia XY</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Cadeia alternada</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>l%1c%2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>caixa %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1 (rating %2): look at %3.</source>
        <extracomment>%1 is a technique&apos;s name, %2 its rating, %3 the rows, columns, boxes or cells.</extracomment>
        <translation>%1 (nota %2): olhe %3.</translation>
    </message>
    <message>
        <source>the ringed candidates %1 cause it. </source>
        <extracomment>The candidates are drawn ringed on the board.</extracomment>
        <translation>os candidatos circulados %1 o causam. </translation>
    </message>
    <message>
        <source>It places %1 in %2.</source>
        <extracomment>The digit is drawn in a square on the board.</extracomment>
        <translation>Coloca %1 em %2.</translation>
    </message>
    <message>
        <source>It removes the crossed-out %1.</source>
        <extracomment>The candidates are drawn crossed out on the board.</extracomment>
        <translation>Remove os riscados %1.</translation>
    </message>
    <message>
        <source>%1 placed in %2.</source>
        <translation>%1 colocado em %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) removed.</source>
        <translation>
            <numerusform>%n candidato removido.</numerusform>
            <numerusform>%n candidatos removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong: no answer of this puzzle allows it. Take it out first.</source>
        <translation>O %1 em %2 está errado: nenhuma solução deste quebra-cabeça o permite. Tire-o primeiro.</translation>
    </message>
    <message>
        <source>No step of logic leads on from here. HINT (F3) fills in a cell for you.</source>
        <translation>Daqui nenhum passo lógico leva adiante. DICA (F3) preenche uma casa para você.</translation>
    </message>
    <message>
        <source>Every cell is filled: press DONE.</source>
        <translation>Todas as casas estão preenchidas: pressione PRONTO.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Line %1 does not hold a number.</source>
        <translation>A linha %1 não contém um número.</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>A linha %1 contém “%2”, que não é um número.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>The file ends after line %1, but a saved game has %2 lines.</source>
        <translation>O arquivo termina após a linha %1, mas um jogo salvo tem %2 linhas.</translation>
    </message>
    <message>
        <source>Line %1 holds the time value %2, which is more than a game clock can hold.</source>
        <translation>A linha %1 contém o valor de tempo %2, maior do que o relógio do jogo comporta.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, which is neither a time value (30000 or more) nor a solution digit 1 to 9.</source>
        <translation>A linha %1 contém %2, que não é nem um valor de tempo (30000 ou mais) nem um algarismo da solução de 1 a 9.</translation>
    </message>
    <message>
        <source>Line %1 holds the solution digit %2, but solution digits are 1 to 9.</source>
        <translation>A linha %1 contém o algarismo da solução %2, mas os algarismos da solução vão de 1 a 9.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>É uma pasta ou um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>It could not be read (%1).</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível lê-lo (%1).</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Open </source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Sudoku &amp;history</source>
        <translation>&amp;História do Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Thank you for using Sudoku Tessaro</source>
        <translation>Obrigado por usar o Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Até logo</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SKU *.sku)</source>
        <translation>Arquivos de Sudoku (*.SKU *.sku)</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>Nothing has been changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Não foi possível abrir o jogo salvo em %1.<byte value="xd"/>%2<byte value="xd"/>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Game not opened</source>
        <translation>Jogo não aberto</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the folder it is in (permission denied).</source>
        <translation>O Sudoku Tessaro não pode ler a pasta onde o arquivo está (permissão negada).</translation>
    </message>
    <message>
        <source>Its name or path is longer than the system allows.</source>
        <translation>Seu nome ou caminho é mais longo do que o sistema permite.</translation>
    </message>
    <message>
        <source>Sudoku Tessaro may not read the file (permission denied).</source>
        <translation>O Sudoku Tessaro não pode ler o arquivo (permissão negada).</translation>
    </message>
    <message>
        <source>The game in %1 could not be opened.<byte value="xd"/>%2<byte value="xd"/>A copy saved by Sudoku Tessaro at %3 on %4 is kept. Open that copy?</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.</extracomment>
        <translation>Não foi possível abrir o jogo salvo em %1.<byte value="xd"/>%2<byte value="xd"/>Há uma cópia salva pelo Sudoku Tessaro (%4, às %3). Deseja abrir essa cópia?</translation>
    </message>
    <message>
        <source>The pencil marks end after line %1.</source>
        <translation>As anotações se interrompem após a linha %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold pencil marks.</source>
        <translation>A linha %1 não contém anotações.</translation>
    </message>
    <message>
        <source>Line %1 gives pencil marks to a given.</source>
        <translation>A linha %1 põe anotações em um número fixo.</translation>
    </message>
    <message>
        <source>The game in %1 was opened without its pencil marks: they could not be read.<byte value="xd"/>%2<byte value="xd"/>Note them again if you need them; the next Save stores them afresh.</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with its pencil marks.</extracomment>
        <translation>O jogo salvo em %1 foi aberto sem as anotações: não foi possível lê-las.<byte value="xd"/>%2<byte value="xd"/>Anote-as de novo se precisar delas; da próxima vez que você salvar, elas serão gravadas de novo.</translation>
    </message>
    <message>
        <source>Pencil marks not opened</source>
        <translation>Anotações não abertas</translation>
    </message>
    <message>
        <source>Sudoku Tessaro</source>
        <translation>Sudoku Tessaro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro was stopped while saving it.</source>
        <translation>O Sudoku Tessaro foi interrompido enquanto o salvava.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s section ends after line %1.</source>
        <translation>A seção do quebra-cabeça termina após a linha %1.</translation>
    </message>
    <message>
        <source>Line %1 does not hold the puzzle&apos;s kind, grade or date.</source>
        <translation>A linha %1 não contém o tipo, o nível ou a data do quebra-cabeça.</translation>
    </message>
    <message>
        <source>Line %1 does not hold a row of the puzzle&apos;s givens.</source>
        <translation>A linha %1 não contém uma linha das pistas do quebra-cabeça.</translation>
    </message>
    <message>
        <source>Line %1 holds a given where the board has none.</source>
        <translation>A linha %1 indica uma pista onde o tabuleiro não tem nenhuma.</translation>
    </message>
    <message>
        <source>The game in %1 was opened as a classic puzzle: its grade could not be read.<byte value="xd"/>%2</source>
        <extracomment>%1 is the file&apos;s path, %2 says what is wrong with the section that tells its kind of puzzle.</extracomment>
        <translation>O jogo em %1 foi aberto como quebra-cabeça clássico: não foi possível ler o nível.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Grade not opened</source>
        <translation>Nível não aberto</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message numerus="yes">
        <source>There are  %n blanks</source>
        <extracomment>%n is the number of blanks.</extracomment>
        <translation>
            <numerusform>Falta %n casa vazia</numerusform>
            <numerusform>Faltam %n casas vazias</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is incorrect.</source>
        <translation>O sudoku não está correto.</translation>
    </message>
    <message>
        <source>You have made a mistake.</source>
        <translation>Você cometeu um erro.</translation>
    </message>
    <message numerus="yes">
        <source>You have made %n mistakes.</source>
        <extracomment>%n is the number of mistakes, two or more.</extracomment>
        <translation>
            <numerusform>Você cometeu %n erro.</numerusform>
            <numerusform>Você cometeu %n erros.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle is correct.</source>
        <translation>O sudoku está correto.</translation>
    </message>
    <message>
        <source>Every cell is filled in and correct. Press DONE to finish the puzzle.</source>
        <translation>Todas as casas estão preenchidas e corretas. Clique em PRONTO para concluir o sudoku.</translation>
    </message>
    <message>
        <source>The puzzle is incomplete</source>
        <translation>O sudoku está incompleto</translation>
    </message>
    <message>
        <source>The puzzle is incomplete. </source>
        <translation>O sudoku está incompleto.</translation>
    </message>
    <message>
        <source> Paused </source>
        <translation> Pausado </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir folha</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>HINT</source>
        <translation>DICA</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>CONFERIR</translation>
    </message>
    <message>
        <source>SOLVE</source>
        <translation>SOLUÇÃO</translation>
    </message>
    <message>
        <source>NEW PUZZLE</source>
        <translation>NOVO SUDOKU</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>fixo %1</translation>
    </message>
    <message>
        <source>%1, marked wrong</source>
        <translation>%1, marcado como errado</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>Sudoku &amp;History</source>
        <translation>&amp;História do Sudoku</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Shall I show you where?</source>
        <translation>Quer que eu mostre onde?</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Solve the puzzle.</source>
        <translation>Resolver o sudoku.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Shall I solve it?</source>
        <translation>Quer que eu resolva?</translation>
    </message>
    <message>
        <source>Puzzle solution</source>
        <translation>Solução do sudoku</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>Novo sudoku?</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Novo sudoku</translation>
    </message>
    <message>
        <source>Puzzle was solved using hints. Play again?</source>
        <translation>O sudoku foi resolvido com dicas. Jogar de novo?</translation>
    </message>
    <message>
        <source>You are a certifiable genius. You scored:%1 out of 100.<byte value="xd"/>Would you like to play again?</source>
        <translation>Você é um gênio comprovado. Sua pontuação:%1 de 100.<byte value="xd"/>Quer jogar de novo?</translation>
    </message>
    <message>
        <source>The puzzle has been solved</source>
        <translation>Sudoku resolvido</translation>
    </message>
    <message>
        <source>Would you like to quit?</source>
        <translation>Quer sair?</translation>
    </message>
    <message>
        <source>SKU Files (*.sku)</source>
        <translation>Arquivos SKU (*.sku)</translation>
    </message>
    <message>
        <source>Any game saved there before is unchanged.</source>
        <translation>Se havia um jogo salvo ali, ele continua intacto.</translation>
    </message>
    <message>
        <source>The game was not saved.<byte value="xd"/>Sudoku Tessaro could not write %1: %2.<byte value="xd"/>%3 Choose another folder or name and save again.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, %3 one of the two sentences on what became of the file.</extracomment>
        <translation>O jogo não foi salvo.<byte value="xd"/>O Sudoku Tessaro não conseguiu gravar %1: %2.<byte value="xd"/>%3 Escolha outra pasta ou outro nome e salve de novo.</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Jogo não salvo</translation>
    </message>
    <message>
        <source>my game</source>
        <translation>meu jogo</translation>
    </message>
    <message>
        <source>its safety copy in %1 could not be written first (%2)</source>
        <extracomment>Goes into &quot;Sudoku Tessaro could not write FILE: ...&quot;: %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não foi possível gravar primeiro a cópia de segurança em %1 (%2)</translation>
    </message>
    <message>
        <source>The file may now hold only part of the game; the whole game is kept in a copy that Sudoku Tessaro offers when the file is next opened.</source>
        <translation>O arquivo agora pode conter só uma parte do jogo; o jogo completo fica guardado numa cópia que o Sudoku Tessaro oferecerá na próxima vez que o arquivo for aberto.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>na linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>na coluna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>na região %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last two parts: &quot;column 3 and box 1&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>repeats the %1 in %2</source>
        <extracomment>What a screen reader says of a clash: &quot;repeats the 4 in row 2 and box 1&quot;.</extracomment>
        <translation>repete o %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>marks %1</source>
        <extracomment>What a screen reader says of a cell&apos;s pencil marks; %1 is the digits, &quot;2, 5, 7&quot;, and the form follows how many there are.</extracomment>
        <translation>
            <numerusform>anotação %1</numerusform>
            <numerusform>anotações %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Pencil Mode</source>
        <translation>Modo &amp;lápis</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidate Marks</source>
        <translation>Anotar todos os &amp;candidatos</translation>
    </message>
    <message>
        <source>C&amp;lear All Marks</source>
        <translation>Limpar &amp;todas as anotações</translation>
    </message>
    <message>
        <source>Remove Marks on &amp;Entry</source>
        <translation>Re&amp;mover anotações ao digitar</translation>
    </message>
    <message>
        <source>Highlight Row, Column and &amp;Box</source>
        <translation>Destacar linha, coluna e re&amp;gião</translation>
    </message>
    <message>
        <source>Highlight Same &amp;Digits</source>
        <translation>Destacar números &amp;iguais</translation>
    </message>
    <message>
        <source>Show &amp;Clashes</source>
        <translation>Mostrar re&amp;petições</translation>
    </message>
    <message>
        <source>Rec&amp;ords</source>
        <translation>Rec&amp;ordes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>PENCIL</source>
        <translation>LÁPIS</translation>
    </message>
    <message>
        <source>Pencil mode</source>
        <translation>Modo lápis</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>coluna %1: %2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>Row %1 givens: %2</source>
        <translation>Fixos da linha %1: %2</translation>
    </message>
    <message>
        <source>Column %1 givens: %2</source>
        <translation>Fixos da coluna %1: %2</translation>
    </message>
    <message>
        <source>Region givens: %1</source>
        <translation>Fixos da região: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>What a screen reader hears after HINT; %1 is the cell and its digit, &quot;row 3, column 5: 7&quot;.</extracomment>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>Marked wrong: %1</source>
        <extracomment>What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells, &quot;row 1, column 2: 7; row 4, column 5: 3&quot;.</extracomment>
        <translation>Marcadas como erradas: %1</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>E&amp;xplicar um passo</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>I won&apos;t be long...</source>
        <translation>Não vou demorar...</translation>
    </message>
    <message>
        <source>A little longer than I thought.</source>
        <translation>Um pouco mais do que eu pensava.</translation>
    </message>
    <message>
        <source>I&apos;m trying my best, please be patient.</source>
        <translation>Estou fazendo o possível, tenha paciência.</translation>
    </message>
    <message>
        <source>This is quite a hard one to solve. Hmmm.</source>
        <translation>Este é bem difícil de resolver. Hmmm.</translation>
    </message>
    <message>
        <source>Maybe you should go and get a drink.</source>
        <translation>Talvez seja melhor você ir pegar algo para beber.</translation>
    </message>
    <message>
        <source>I only have a small brain, please bear with me.</source>
        <translation>Meu cérebro é pequenininho, me dê um tempo.</translation>
    </message>
    <message>
        <source>I&apos;m almost there. The answer is just around the corner.</source>
        <translation>Estou quase lá. A resposta está logo ali na esquina.</translation>
    </message>
    <message>
        <source>This is proving very tough.  Just hang on another minute.</source>
        <translation>Está sendo muito difícil. Aguente só mais um minuto.</translation>
    </message>
    <message>
        <source>I&apos;m sweating now.  I think I&apos;m going into overdrive.  Ahh yes that&apos;s it, eureka. :-)</source>
        <translation>Já estou suando. Acho que entrei em alta rotação. Ahh, sim, é isso, eureca! :-)</translation>
    </message>
    <message>
        <source>Making Puzzle</source>
        <translation>Criando sudoku</translation>
    </message>
    <message>
        <source>This could take from a while.</source>
        <translation>Isso pode levar algum tempo.</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>I&apos;ve solved it.  Now here&apos;s the puzzle.</source>
        <translation>Já resolvi. Aqui está o sudoku.</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>By the Tessaro team</source>
        <translation>Da equipe Tessaro</translation>
    </message>
</context>
<context>
    <name>Get_info</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>You can leave either box blank.</source>
        <translation>Qualquer campo pode ficar em branco.</translation>
    </message>
    <message>
        <source>Sorry there is only a small space.</source>
        <translation>Desculpe, o espaço é pequeno.</translation>
    </message>
    <message>
        <source>Print Worksheet - Title and Puzzle Number</source>
        <translation>Imprimir folha - Título e número do sudoku</translation>
    </message>
    <message>
        <source>Worksheet Title:</source>
        <translation>Título da folha:</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Click OK once you have finished. </source>
        <translation>Clique em OK quando terminar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to change from Yes to No or back again.</source>
        <translation>Clique para alternar entre Sim e Não.</translation>
    </message>
    <message>
        <source>Shall I print the Puzzle?</source>
        <translation>Imprimir o sudoku?</translation>
    </message>
    <message>
        <source>Shall I print its Solution?</source>
        <translation>Imprimir a solução?</translation>
    </message>
    <message>
        <source>Click to change from yes to no or back again</source>
        <translation>Clique para alternar entre sim e não</translation>
    </message>
    <message>
        <source>Enter the title to be printed</source>
        <translation>Digite o título a imprimir</translation>
    </message>
    <message>
        <source>Enter puzzle number to be printed</source>
        <translation>Digite o número a imprimir</translation>
    </message>
    <message>
        <source>The only way out of this window; Return presses it from anywhere.</source>
        <translation>A única saída desta janela; Enter o pressiona de qualquer lugar.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no repetition within rows, columns or regions.</source>
        <translation>O Sudoku é um quebra-cabeça que desafia a lógica e a percepção. É preciso percorrer com os olhos linhas, colunas e regiões, garantindo que nada se repita. Para resolvê-lo, você precisa prever se o número escolhido cabe no tabuleiro sem se repetir em nenhuma linha, coluna ou região.</translation>
    </message>
    <message>
        <source>The word Sudoku is Japanese and means &quot;the numbers must be single&quot;: each number may appear only once. The idea behind the puzzle goes back to the number squares studied in 18th-century Europe, and the puzzle in the form we play today was first published in a puzzle magazine in the 1970s.</source>
        <translation>A palavra Sudoku é japonesa e significa “os números devem ser únicos”: cada número só pode aparecer uma vez. A ideia vem dos quadrados numéricos estudados na Europa do século XVIII, e o jogo na forma que conhecemos hoje foi publicado pela primeira vez numa revista de passatempos nos anos 1970.</translation>
    </message>
    <message>
        <source>In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in several countries soon printed versions of their own. This version is based upon the 1986 Japanese version.</source>
        <translation>Em 1986 o jogo foi publicado no Japão, onde rapidamente ganhou popularidade. Logo, jornais de vários países passaram a publicar suas próprias versões. Esta versão se baseia na versão japonesa de 1986.</translation>
    </message>
    <message>
        <source>A solved puzzle</source>
        <translation>Um sudoku resolvido</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Fecha esta página</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - History</source>
        <translation>Sudoku Tessaro - História</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Click any of the white squares to start entering numbers.<byte value="xd"/>The orange squares are hints (known as givens), they cannot be changed.<byte value="xd"/><byte value="xd"/>You can use the TAB key to move between adjacent white squares.<byte value="xd"/>All other letter keys are disabled.</source>
        <translation>Clique em qualquer casa branca para começar a digitar números.<byte value="xd"/>As casas laranja são dicas (chamadas de números fixos) e não podem ser alteradas.<byte value="xd"/><byte value="xd"/>Com a tecla TAB você passa de uma casa branca para a vizinha.<byte value="xd"/>As demais teclas de letras estão desativadas.</translation>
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
        <translation>Para começar um jogo, escolha Novo jogo.</translation>
    </message>
    <message>
        <source>To open an existing game select Open.</source>
        <translation>Para abrir um jogo salvo, escolha Abrir.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>próxima</translation>
    </message>
    <message>
        <source>To start a new game click New Game.</source>
        <translation>Para começar um jogo, clique em Novo jogo.</translation>
    </message>
    <message>
        <source>The start window&apos;s File menu: New Game, Open, Exit</source>
        <translation>O menu Arquivo da janela inicial: Novo jogo, Abrir, Sair</translation>
    </message>
    <message>
        <source>A puzzle: orange givens among white squares</source>
        <translation>Um sudoku: fixos laranja entre casas brancas</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Fecha as páginas de ajuda</translation>
    </message>
</context>
<context>
    <name>MarkPicker</name>
    <message>
        <source>Pencil marks</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation>anotação %1</translation>
    </message>
</context>
<context>
    <name>PuzzleMenu</name>
    <message>
        <source>Pu&amp;zzle</source>
        <translation>&amp;Quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;specialista</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle</source>
        <translation>Quebra-cabeça do &amp;dia</translation>
    </message>
    <message>
        <source>Making the puzzle you chose.</source>
        <translation>Criando o quebra-cabeça que você escolheu.</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Records</source>
        <translation>Recordes</translation>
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
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Últimos jogos</translation>
    </message>
    <message>
        <source>No game finished yet.</source>
        <translation>Nenhum jogo concluído ainda.</translation>
    </message>
    <message>
        <source>Games finished: %1
Best time: %2
Best score: %3</source>
        <translation>Jogos concluídos: %1
Melhor tempo: %2
Melhor pontuação: %3</translation>
    </message>
    <message>
        <source>Your records could not be read, so a new record has been started.<byte value="xd"/>The old file was kept as %1.</source>
        <translation>Não foi possível ler seus recordes, por isso um novo registro foi iniciado.<byte value="xd"/>O arquivo antigo foi mantido como %1.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Make room in %2; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Este jogo não foi adicionado aos seus recordes: %1.<byte value="xd"/>Libere espaço em %2; o próximo jogo concluído voltará a ser registrado.</translation>
    </message>
    <message>
        <source>Records not saved</source>
        <translation>Recordes não salvos</translation>
    </message>
    <message>
        <source>another Sudoku Tessaro kept them locked</source>
        <translation>outro Sudoku Tessaro os mantinha bloqueados</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Sudoku Tessaro may not write %2. Make that file and its folder yours to write; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Este jogo não foi adicionado aos seus recordes: %1.<byte value="xd"/>O Sudoku Tessaro não pode gravar %2. Dê a si mesmo permissão de gravação nesse arquivo e na pasta dele; o próximo jogo concluído voltará a ser registrado.</translation>
    </message>
    <message>
        <source>This game was not added to your records: %1.<byte value="xd"/>Your records in %2 are kept as they were; the next finished game is recorded again.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the records file&apos;s path.</extracomment>
        <translation>Este jogo não foi adicionado aos seus recordes: %1.<byte value="xd"/>Seus recordes em %2 continuam como estavam; o próximo jogo concluído voltará a ser registrado.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Daily Puzzle, %1</source>
        <extracomment>%1 is the daily puzzle&apos;s grade.</extracomment>
        <translation>Quebra-cabeça do dia, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n finished, best time %2, best score %3</source>
        <extracomment>%1 is the kind of puzzle, %2 the best time, %3 the best score.</extracomment>
        <translation>
            <numerusform>%1: %n concluído, melhor tempo %2, melhor pontuação %3</numerusform>
            <numerusform>%1: %n concluídos, melhor tempo %2, melhor pontuação %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily streak: %n day(s), longest %1, last on %2</source>
        <extracomment>%1 is the longest streak, %2 the date of the last daily puzzle finished.</extracomment>
        <translation>
            <numerusform>Sequência diária: %n dia, a mais longa %1, último em %2</numerusform>
            <numerusform>Sequência diária: %n dias, a mais longa %1, último em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Quebra-cabeça</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>back</source>
        <translation>anterior</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>próxima</translation>
    </message>
    <message>
        <source>Closes the help pages</source>
        <translation>Fecha as páginas de ajuda</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sudoku Tessaro Version 1.0</source>
        <translation>Sudoku Tessaro versão 1.0</translation>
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
        <translation>Nenhum programa neste computador abre este endereço.</translation>
    </message>
</context>
<context>
    <name>help_Rules</name>
    <message>
        <source>Sudoku Tessaro - Rules</source>
        <translation>Sudoku Tessaro - Regras</translation>
    </message>
    <message>
        <source>Sudoku rules:</source>
        <translation>Regras do Sudoku:</translation>
    </message>
    <message>
        <source>region</source>
        <translation>região</translation>
    </message>
    <message>
        <source>column</source>
        <translation>coluna</translation>
    </message>
    <message>
        <source>row</source>
        <translation>linha</translation>
    </message>
    <message>
        <source>A solved puzzle:</source>
        <translation>Um sudoku resolvido:</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>1.  All blank spaces must be filled with a number from one to nine<byte value="xd"/><byte value="xd"/>2.  Each row must contain each of the numbers one to nine.<byte value="xd"/><byte value="xd"/>3.  Each column must contain each of the numbers one to nine<byte value="xd"/><byte value="xd"/>4.  Each region must contain each of the numbers one to nine.</source>
        <translation>1.  Toda casa vazia deve receber um número de um a nove<byte value="xd"/><byte value="xd"/>2.  Cada linha deve conter todos os números de um a nove.<byte value="xd"/><byte value="xd"/>3.  Cada coluna deve conter todos os números de um a nove<byte value="xd"/><byte value="xd"/>4.  Cada região deve conter todos os números de um a nove.</translation>
    </message>
    <message>
        <source>A solved puzzle with a region, a column and a row picked out</source>
        <translation>Um sudoku resolvido com uma região, uma coluna e uma linha em destaque</translation>
    </message>
    <message>
        <source>Closes this page</source>
        <translation>Fecha esta página</translation>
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
        <translation>Clique em Reiniciar para limpar o tabuleiro e recomeçar.</translation>
    </message>
    <message>
        <source>Click New Game to make a new puzzle</source>
        <translation>Clique em Novo jogo para criar um novo sudoku</translation>
    </message>
    <message>
        <source>Click Open to load a puzzle you saved earlier.</source>
        <translation>Clique em Abrir para carregar um sudoku salvo anteriormente.</translation>
    </message>
    <message>
        <source>Click Save to save your puzzle and current time.</source>
        <translation>Clique em Salvar para salvar o sudoku e o tempo atual.</translation>
    </message>
    <message>
        <source>Click Print Worksheet to print your puzzle or its solution. </source>
        <translation>Clique em Imprimir folha para imprimir o sudoku ou a solução.</translation>
    </message>
    <message>
        <source>Click Exit  to save the game and quit.</source>
        <translation>Clique em Sair para salvar o jogo e sair.</translation>
    </message>
    <message>
        <source>The board&apos;s File menu: Restart, New Game, Open, Save, Print Worksheet, Exit</source>
        <translation>O menu Arquivo do tabuleiro: Reiniciar, Novo jogo, Abrir, Salvar, Imprimir folha, Sair</translation>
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
        <translation>O relógio:</translation>
    </message>
    <message>
        <source>The timer will start as soon as a new puzzle has been created or a </source>
        <translation>O relógio começa a contar assim que um novo sudoku é criado ou </translation>
    </message>
    <message>
        <source>saved puzzle has been loaded.</source>
        <translation>um sudoku salvo é carregado.</translation>
    </message>
    <message>
        <source>The timer will pause when:</source>
        <translation>O relógio para quando você clica em:</translation>
    </message>
    <message>
        <source>You click File or Help</source>
        <translation>Arquivo ou Ajuda</translation>
    </message>
    <message>
        <source>You click Done, New puzzle, Check or Solve</source>
        <translation>Pronto, Novo sudoku, Conferir ou Solução</translation>
    </message>
    <message>
        <source>The timer will start again when you click on or move the mouse over the puzzle.</source>
        <translation>O relógio volta a contar quando você clica no sudoku ou passa o mouse sobre ele.</translation>
    </message>
    <message>
        <source>The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. </source>
        <translation>O relógio começa em 00:00:00 ao abrir um sudoku da versão 1.0.</translation>
    </message>
    <message>
        <source>The timer showing 00:00:03</source>
        <translation>O cronômetro mostra 00:00:03</translation>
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
        <translation>Clique em PRONTO quando tiver completado o sudoku.</translation>
    </message>
    <message>
        <source>Click hint when you want another &quot;given&quot;</source>
        <translation>Clique em DICA quando quiser mais um “número fixo”</translation>
    </message>
    <message>
        <source>Click check when you want to see your mistakes.</source>
        <translation>Clique em CONFERIR quando quiser ver seus erros.</translation>
    </message>
    <message>
        <source>Click solve to see the solution.</source>
        <translation>Clique em SOLUÇÃO para ver a solução.</translation>
    </message>
    <message>
        <source>Click new puzzle to create a new puzzle.</source>
        <translation>Clique em NOVO SUDOKU para criar um novo sudoku.</translation>
    </message>
    <message>
        <source>Click quit - When you want to quit and save the game.</source>
        <translation>Clique em SAIR - quando quiser sair e salvar o jogo.</translation>
    </message>
    <message>
        <source>The board&apos;s buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT</source>
        <translation>Os botões do tabuleiro: PRONTO, DICA, CONFERIR, SOLUÇÃO, NOVO SUDOKU, SAIR</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir folha</translation>
    </message>
    <message>
        <source>No printer could be reached: the printing library %1 could not be loaded.</source>
        <translation>Não foi possível acessar nenhuma impressora: não foi possível carregar a biblioteca de impressão %1.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the system&apos;s words: keep them as a quotation.</extracomment>
        <translation>Não foi possível acessar nenhuma impressora: a conexão com o servidor de impressão em %1 falhou.</translation>
    </message>
    <message>
        <source>No printer could be reached: the connection to the print server at %1 failed with “%2”.</source>
        <translation>Não foi possível acessar nenhuma impressora: a conexão com o servidor de impressão em %1 falhou com “%2”.</translation>
    </message>
    <message>
        <source>No printer could be reached: the print server at %1 did not answer within %2 seconds.</source>
        <translation>Não foi possível acessar nenhuma impressora: o servidor de impressão em %1 não respondeu em %2 segundos.</translation>
    </message>
    <message>
        <source>No printer is set up: the print server at %1 has no default printer.</source>
        <translation>Nenhuma impressora está configurada: o servidor de impressão em %1 não tem impressora padrão.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet.</source>
        <extracomment>%1 is the print server&apos;s address or the printer&apos;s name, %2 CUPS&apos;s words: keep them as a quotation.</extracomment>
        <translation>O servidor de impressão em %1 recusou a folha.</translation>
    </message>
    <message>
        <source>The print server at %1 refused the worksheet, saying “%2”.</source>
        <translation>O servidor de impressão em %1 recusou a folha com a mensagem “%2”.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet.</source>
        <translation>A impressora %1 recusou a folha.</translation>
    </message>
    <message>
        <source>The printer %1 refused the worksheet, saying “%2”.</source>
        <translation>A impressora %1 recusou a folha com a mensagem “%2”.</translation>
    </message>
    <message>
        <source>The worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <extracomment>%1 is the file&apos;s path, or one path on each line.</extracomment>
        <translation>Em vez disso, a folha foi salva como arquivos PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Em vez disso, a folha foi salva como arquivo PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as PDF files instead:<byte value="xd"/>%1</source>
        <translation>Em vez disso, o restante da folha foi salvo como arquivos PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet was saved as a PDF file instead:<byte value="xd"/>%1</source>
        <translation>Em vez disso, o restante da folha foi salvo como arquivo PDF:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Set up a printer, or check that this folder can be written to, then print the worksheet again.</source>
        <translation>Configure uma impressora ou verifique se é possível gravar nesta pasta e imprima a folha de novo.</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Também não foi possível salvar a folha como arquivos PDF nesta pasta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Também não foi possível salvar a folha como arquivo PDF nesta pasta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as PDF files in this folder either:<byte value="xd"/>%1</source>
        <translation>Também não foi possível salvar o restante da folha como arquivos PDF nesta pasta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The rest of the worksheet could not be saved as a PDF file in this folder either:<byte value="xd"/>%1</source>
        <translation>Também não foi possível salvar o restante da folha como arquivo PDF nesta pasta:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Only part of it could be saved as a PDF file instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <extracomment>%1 is the files&apos; paths, one on each line, %2 the folder&apos;s path.</extracomment>
        <translation>Em vez disso, só uma parte pôde ser salva como arquivo PDF:<byte value="xd"/>%1<byte value="xd"/>O restante não pôde ser salvo nesta pasta:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Only part of it could be saved as PDF files instead:<byte value="xd"/>%1<byte value="xd"/>The rest could not be saved in this folder:<byte value="xd"/>%2</source>
        <translation>Em vez disso, só uma parte pôde ser salva como arquivos PDF:<byte value="xd"/>%1<byte value="xd"/>O restante não pôde ser salvo nesta pasta:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the worksheet waits in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>A impressora %1 está pausada: a folha aguarda na fila e será impressa quando a impressora for retomada nas configurações de impressora do sistema.</translation>
    </message>
    <message>
        <source>The printer %1 is paused: the sheets that went to it wait in its queue, and will print once the printer is resumed in the system&apos;s printer settings.</source>
        <translation>A impressora %1 está pausada: as páginas enviadas a ela aguardam na fila e serão impressas quando a impressora for retomada nas configurações de impressora do sistema.</translation>
    </message>
    <message>
        <source>Sending the worksheet to the printer…</source>
        <translation>Enviando a folha para a impressora…</translation>
    </message>
    <message>
        <source>Sudoku Tessaro - Printing</source>
        <translation>Sudoku Tessaro - Imprimindo</translation>
    </message>
    <message>
        <source>The worksheet could not be laid out for printing, so nothing was printed or saved. Print the worksheet again.</source>
        <translation>Não foi possível montar a folha para impressão, por isso nada foi impresso nem salvo. Imprima a folha de novo.</translation>
    </message>
    <message>
        <source>Files here whose names this system cannot spell:</source>
        <translation>Arquivos desta pasta cujo nome este sistema não consegue escrever:</translation>
    </message>
    <message>
        <source>%1 is not a settings file Sudoku Tessaro wrote, so it was renamed %2 and the options start from their defaults.</source>
        <extracomment>On the standard error at start. %1 is the settings file, %2 the name it was given.</extracomment>
        <translation>%1 não é um arquivo de configurações gravado pelo Sudoku Tessaro, por isso foi renomeado para %2 e as opções voltam aos valores padrão.</translation>
    </message>
</context>
<context>
    <name>printable</name>
    <message>
        <source>Produced at %1,  %2</source>
        <translation>Gerado às %1 de %2</translation>
    </message>
    <message>
        <source>Date produced: %1, %2 Puzzle Number:_______</source>
        <translation>Data: %1, %2 Sudoku nº:_______</translation>
    </message>
    <message>
        <source>Puzzle Number:</source>
        <translation>Sudoku nº:</translation>
    </message>
    <message>
        <source>Sudoku Tessaro :%1</source>
        <translation>Sudoku Tessaro: %1</translation>
    </message>
    <message>
        <source>Puzzle Number: %1</source>
        <translation>Sudoku nº: %1</translation>
    </message>
    <message>
        <source>Sudoku Tessaro puzzle</source>
        <translation>Sudoku Tessaro - tabuleiro</translation>
    </message>
    <message>
        <source>Sudoku Tessaro solution</source>
        <translation>Sudoku Tessaro - solução</translation>
    </message>
    <message>
        <source>Sudoku Tessaro : Solution</source>
        <translation>Sudoku Tessaro: Solução</translation>
    </message>
    <message>
        <source>Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a classroom. Please do not sell them or publish them without the makers&apos; permission.</source>
        <translation>Os sudokus impressos pelo Sudoku Tessaro são seus para resolver e copiar para a família, os amigos ou uma sala de aula. Por favor, não os venda nem os publique sem a permissão dos criadores.</translation>
    </message>
</context>
</TS>
