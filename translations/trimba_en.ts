<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>About</name>
    <message>
        <source>Версия 2.1</source>
        <translation>Version 2.1</translation>
    </message>
    <message>
        <source>Карточную игру «Тримба» написала команда этой программы в 2026 году.</source>
        <translation>The card game “Trimba” was written by the team of this program in 2026.</translation>
    </message>
    <message>
        <source>Программа: команда Тримбы</source>
        <translation>Program: the Trimba team</translation>
    </message>
    <message>
        <source>Стратегии: команда Тримбы</source>
        <translation>Strategies: the Trimba team</translation>
    </message>
    <message>
        <source>2026 год</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О программе ...</source>
        <translation>About ...</translation>
    </message>
</context>
<context>
    <name>Additions</name>
    <message>
        <source>%1 очков</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Три разные масти без пары, туза и джокера</source>
        <translation>Three different suits, no pair, no ace, no Joker</translation>
    </message>
    <message>
        <source>Пара не тузов, три разные масти, без туза и джокера</source>
        <translation>A pair other than aces, three different suits, no ace, no Joker</translation>
    </message>
    <message>
        <source>Три разные масти, один туз, без джокера</source>
        <translation>Three different suits, one ace, no Joker</translation>
    </message>
    <message>
        <source>Две карты одной масти без туза</source>
        <translation>Two cards of one suit, no ace</translation>
    </message>
    <message>
        <source>Две карты одной масти, одна из них туз</source>
        <translation>Two cards of one suit, one of them an ace</translation>
    </message>
    <message>
        <source>Джокер и карты не тузы разных мастей</source>
        <translation>The Joker and cards other than aces of different suits</translation>
    </message>
    <message>
        <source>Два туза</source>
        <translation>Two aces</translation>
    </message>
    <message>
        <source>Джокер и туз</source>
        <translation>The Joker and an ace</translation>
    </message>
    <message>
        <source>Три карты одного достоинства, не тузы</source>
        <translation>Three cards of one rank, not aces</translation>
    </message>
    <message>
        <source>Три карты одной масти без туза</source>
        <translation>Three cards of one suit, no ace</translation>
    </message>
    <message>
        <source>Три карты одной масти с тузом</source>
        <translation>Three cards of one suit with an ace</translation>
    </message>
    <message>
        <source>Джокер и две карты одной масти без туза</source>
        <translation>The Joker and two cards of one suit, no ace</translation>
    </message>
    <message>
        <source>Джокер и пара не тузов</source>
        <translation>The Joker and a pair other than aces</translation>
    </message>
    <message>
        <source>Джокер и две карты одной масти, одна из них туз</source>
        <translation>The Joker and two cards of one suit, one of them an ace</translation>
    </message>
    <message>
        <source>Три туза</source>
        <translation>Three aces</translation>
    </message>
    <message>
        <source>Джокер и два туза</source>
        <translation>The Joker and two aces</translation>
    </message>
    <message>
        <source>Шанс взять банк: %1</source>
        <translation>Chance of taking the pot: %1</translation>
    </message>
    <message>
        <source>&amp;Очистить...</source>
        <translation>&amp;Clear...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сыграно партий: </source>
        <translation>Games played: </translation>
    </message>
    <message>
        <source>Выиграно: </source>
        <translation>Won: </translation>
    </message>
    <message>
        <source>Проиграно: </source>
        <translation>Lost: </translation>
    </message>
    <message>
        <source>Брошено: </source>
        <translation>Abandoned: </translation>
    </message>
    <message>
        <source>Доля выигранных: </source>
        <translation>Share won: </translation>
    </message>
    <message>
        <source>Самая быстрая победа: </source>
        <translation>Fastest win: </translation>
    </message>
    <message>
        <source>Среднее время победы: </source>
        <translation>Average time of a win: </translation>
    </message>
    <message>
        <source>Побед подряд, больше всего: </source>
        <translation>Most wins in a row: </translation>
    </message>
    <message>
        <source>Сыграно раздач: </source>
        <translation>Deals played: </translation>
    </message>
    <message>
        <source>Выиграно раздач: </source>
        <translation>Deals won: </translation>
    </message>
    <message>
        <source>Самый большой выигрыш: </source>
        <translation>Largest pot won: </translation>
    </message>
    <message>
        <source>Файл статистики был повреждён: статистика начата заново.</source>
        <translation>The statistics file was damaged: the statistics start afresh.</translation>
    </message>
    <message>
        <source>Очистить статистику всех партий?</source>
        <translation>Clear the statistics of every game?</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Шанс взять банк: считается…</source>
        <translation>Chance of taking the pot: working it out…</translation>
    </message>
    <message>
        <source>Очки всех рук</source>
        <translation>The points of every hand</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Рука</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Пример</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Рук из 1330</source>
        <translation>Hands of 1330</translation>
    </message>
    <message>
        <source>Больше очков бьёт меньше; у двух равных лучших рук банк делится пополам.</source>
        <translation>More points beat fewer; two equal best hands share the pot.</translation>
    </message>
    <message>
        <source>Зв&amp;ук</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <source>С&amp;татистика...</source>
        <translation>Stat&amp;istics...</translation>
    </message>
    <message>
        <source>&amp;История раздач</source>
        <translation>Deal &amp;history</translation>
    </message>
    <message>
        <source>Показывать &amp;очки</source>
        <translation>Show the &amp;points</translation>
    </message>
    <message>
        <source>Показывать &amp;шанс взять банк</source>
        <translation>Show the &amp;chance of taking the pot</translation>
    </message>
    <message>
        <source>Оставлять &amp;последние слова</source>
        <translation>Keep the &amp;last words</translation>
    </message>
    <message>
        <source>Закрывать &amp;итог раздачи сам</source>
        <translation>Close the deal&apos;s &amp;result by itself</translation>
    </message>
    <message>
        <source>Начинать без &amp;заставки</source>
        <translation>Start without the &amp;splash</translation>
    </message>
    <message>
        <source>&amp;Подсказки и удобства</source>
        <translation>Hints and &amp;comforts</translation>
    </message>
    <message>
        <source>Все &amp;очки...</source>
        <translation>All &amp;points...</translation>
    </message>
</context>
<context>
    <name>Advertisement</name>
    <message>
        <source>Авторы: наша команда</source>
        <translation>Authors: our team</translation>
    </message>
    <message>
        <source>Игра «Тримба» 2.1</source>
        <translation>The game “Trimba” 2.1</translation>
    </message>
    <message>
        <source>2026 год</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>Авторские права.</source>
        <translation>Copyright.</translation>
    </message>
    <message>
        <source>Программа «Тримба», её картинки и звуки сделаны командой этой программы. Права на них принадлежат её авторам.</source>
        <translation>The program “Trimba”, its pictures and its sounds were made by the team of this program. The rights to them belong to its authors.</translation>
    </message>
    <message>
        <source>+++ РЕКЛАМА +++</source>
        <translation>+++ ADVERTISEMENT +++</translation>
    </message>
    <message>
        <source>Наша команда берётся за новые программы и игры. Предложения присылайте туда, где вы нашли эту игру.</source>
        <translation>Our team takes on new programs and games. Send your offers to wherever you found this game.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Реклама и Авторские права</source>
        <translation>Advertisement and Copyright</translation>
    </message>
</context>
<context>
    <name>CardBacks</name>
    <message>
        <source>Выбор рубашек</source>
        <translation>Choice of card backs</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>анте</source>
        <translation>ante</translation>
    </message>
    <message>
        <source>выигрыш</source>
        <translation>won</translation>
    </message>
    <message>
        <source>Джокер</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>A</translation>
    </message>
    <message>
        <source>В</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Д</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>К</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Раздача %1</source>
        <translation>Deal %1</translation>
    </message>
    <message>
        <source>карты закрыты</source>
        <translation>cards face down</translation>
    </message>
    <message>
        <source>нет карт</source>
        <translation>no cards</translation>
    </message>
    <message>
        <source> (вне игры)</source>
        <translation> (out of the game)</translation>
    </message>
    <message>
        <source>Банк %1.</source>
        <translation>Pot %1.</translation>
    </message>
    <message>
        <source>Вы</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Трус</source>
        <translation>Coward</translation>
    </message>
    <message>
        <source>Балбес</source>
        <translation>Dunce</translation>
    </message>
    <message>
        <source>Бывалый</source>
        <translation>Old Hand</translation>
    </message>
    <message>
        <source>История раздач</source>
        <translation>Deal history</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>VORTANE Тримба</source>
        <translation>VORTANE Trimba</translation>
    </message>
    <message>
        <source>Вводите первый символ буквенный</source>
        <translation>Begin the name with a letter</translation>
    </message>
    <message>
        <source>Ошибка ввода данных</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Результат не записан.</source>
        <translation>The result was not saved.</translation>
    </message>
    <message>
        <source>Ошибка I/O</source>
        <translation>I/O error</translation>
    </message>
    <message>
        <source>Конец партии.</source>
        <translation>End of the game.</translation>
    </message>
    <message>
        <source>Вы выиграли партию за %1.</source>
        <translation>You won the game in %1.</translation>
    </message>
    <message>
        <source>Увы, но вы проиграли в этой партии.</source>
        <translation>Alas, you lost this game.</translation>
    </message>
    <message>
        <source>Слово неверно</source>
        <translation>Wrong word</translation>
    </message>
    <message>
        <source>Вскрываться нельзя. Должно остяться только два игрока.</source>
        <translation>You cannot show your cards. Only two players must be left.</translation>
    </message>
    <message>
        <source>Вскрываться нельзя. У Вас мало денег. Уходите в пас.</source>
        <translation>You cannot show your cards. You have too little money. Pass.</translation>
    </message>
    <message>
        <source>Переведите режим экрана в размер 800х600</source>
        <translation>Set the screen to a size of 800x600</translation>
    </message>
    <message>
        <source>Настройте экран.</source>
        <translation>Adjust the screen.</translation>
    </message>
    <message>
        <source>Вы хотите начать новую игру?</source>
        <translation>Do you want to start a new game?</translation>
    </message>
    <message>
        <source>Ставка неверна</source>
        <translation>Wrong stake</translation>
    </message>
    <message>
        <source>У Вас мало денег.</source>
        <translation>You have too little money.</translation>
    </message>
    <message>
        <source>У Вас меньше денег, чем установленная ставка. Рекомендуется уйти в пас.</source>
        <translation>You have less money than the stake. You had better pass.</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Введите своё Имя</source>
        <translation>Enter your name</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>11-Очков</source>
        <translation>11 points</translation>
    </message>
    <message>
        <source>10-Очков</source>
        <translation>10 points</translation>
    </message>
    <message>
        <source>33-Очка</source>
        <translation>33 points</translation>
    </message>
    <message>
        <source>31-Очко</source>
        <translation>31 points</translation>
    </message>
    <message>
        <source>30-Очков</source>
        <translation>30 points</translation>
    </message>
    <message>
        <source>Правила игры ТРИМБА:</source>
        <translation>Rules of TRIMBA:</translation>
    </message>
    <message>
        <source>Другие программы нашей команды</source>
        <translation>Other programs of our team</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Смысл игры заключается в выигрыше у соперников всех денег за определённое время, которое вносится в графу рекордов. В колоде находятся 21 карта и карты раздаются по 3 в руки и больше не меняются. В начале игры Вам даётся 500 $, а начальная ставка 10 $. После раздачи карт Вы должны проанализировать свои карты, а затем принимать различные действия (поддержать, увеличить ставку, уйти в пас, вскрыться) при которых они привели бы Вас к выигрышу. Учтите, что вскрыть карты можно, если Вас с игроком осталось двое. В игре следует следить не только за действиями игроков, но и за установленной ставкой и за своими деньгами, т.к. имея даже хорошие карты на руках Вы не сможете вскрыться, нужно иметь достаточно денег. Карта &quot;Joker&quot; соединяет любые карты до большего очка. Ниже приведены некоторые комбинации карт дающие определённые очки:</source>
        <translation>The aim of the game is to win all your opponents&apos; money in a time that goes into the table of records. The deck holds 21 cards; each player is dealt 3 of them, and they are never changed. At the start of the game you are given 500 $, and the first stake is 10 $. Once the cards are dealt, study your cards, then take the actions (call, raise the stake, pass, show) that would lead you to a win. Note that you can show your cards only when you and one other player are left. Watch not only what the players do but also the stake and your own money: even with good cards in your hand you cannot show them without enough money. The &quot;Joker&quot; joins any cards into the higher score. Below are some combinations of cards and the points they give:</translation>
    </message>
    <message>
        <source>Правила игры &quot;Тримба&quot;</source>
        <translation>Rules of the game &quot;Trimba&quot;</translation>
    </message>
    <message>
        <source> Дата </source>
        <translation> Date </translation>
    </message>
    <message>
        <source>Дата.</source>
        <translation>Date.</translation>
    </message>
    <message>
        <source> Время </source>
        <translation> Time </translation>
    </message>
</context>
<context>
    <name>Showdown</name>
    <message>
        <source>Вскрытие показало, что ...</source>
        <translation>The showdown has shown that ...</translation>
    </message>
    <message>
        <source>       У Вас &apos;ТРИМБА&apos; с Трусом.</source>
        <translation>You share &apos;TRIMBA&apos; with the Coward.</translation>
    </message>
    <message>
        <source>     У Вас &apos;ТРИМБА&apos; с Балбесом.</source>
        <translation>You share &apos;TRIMBA&apos; with the Dunce.</translation>
    </message>
    <message>
        <source>     У Вас &apos;ТРИМБА&apos; с Бывалым.</source>
        <translation>You share &apos;TRIMBA&apos; with the Old Hand.</translation>
    </message>
    <message>
        <source>   &apos;ТРИМБА&apos; у Труса с Балбесом.</source>
        <translation>The Coward shares &apos;TRIMBA&apos; with the Dunce.</translation>
    </message>
    <message>
        <source>   &apos;ТРИМБА&apos; у Труса с Бывалым.</source>
        <translation>The Coward shares &apos;TRIMBA&apos; with the Old Hand.</translation>
    </message>
    <message>
        <source>&apos;ТРИМБА&apos; у Бывалого с Балбесом.</source>
        <translation>The Old Hand shares &apos;TRIMBA&apos; with the Dunce.</translation>
    </message>
    <message>
        <source>Вы, выграли при данной раздачe.</source>
        <translation>You have won this deal.</translation>
    </message>
    <message>
        <source>При данной раздаче выиграл Трус.</source>
        <translation>The Coward has won this deal.</translation>
    </message>
    <message>
        <source>При данной раздаче выиграл Балбес.</source>
        <translation>The Dunce has won this deal.</translation>
    </message>
    <message>
        <source>При данной раздаче выиграл Бывалый.</source>
        <translation>The Old Hand has won this deal.</translation>
    </message>
    <message>
        <source>Трусом</source>
        <translation>the Coward</translation>
    </message>
    <message>
        <source>Балбесом</source>
        <translation>the Dunce</translation>
    </message>
    <message>
        <source>Бывалым</source>
        <translation>the Old Hand</translation>
    </message>
    <message>
        <source>Труса</source>
        <translation>The Coward</translation>
    </message>
    <message>
        <source>Балбеса</source>
        <translation>The Dunce</translation>
    </message>
    <message>
        <source>Бывалого</source>
        <translation>The Old Hand</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>У Вас &apos;ТРИМБА&apos; с %1.</source>
        <translation>You share &apos;TRIMBA&apos; with %1.</translation>
    </message>
    <message>
        <source>&apos;ТРИМБА&apos; у %1 с %2.</source>
        <translation>%1 shares &apos;TRIMBA&apos; with %2.</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>&amp;Медленно</source>
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <source>&amp;Нормально</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Быстро</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>&amp;Ещё Быстрее</source>
        <translation>F&amp;aster still</translation>
    </message>
    <message>
        <source>&amp;Мгновенно</source>
        <translation>&amp;Instant</translation>
    </message>
    <message>
        <source>Скорость раздачи карт</source>
        <translation>Dealing speed</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Карточная игра</source>
        <translation>Card game</translation>
    </message>
    <message>
        <source>ТРИМБА</source>
        <translation>TRIMBA</translation>
    </message>
    <message>
        <source>Авторы: команда программы «Тримба»</source>
        <translation>Authors: the team of “Trimba”</translation>
    </message>
    <message>
        <source>Правила проверяли игроки нашей команды</source>
        <translation>Rules checked by our team&apos;s players</translation>
    </message>
    <message>
        <source>Сделано нашей командой</source>
        <translation>Made by our team</translation>
    </message>
    <message>
        <source>2026 год</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>Внимание: программа и её части охраняются правом её авторов.</source>
        <translation>Warning: the program and its parts are protected by its authors&apos; rights.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>ваша карта %1</source>
        <translation>your card %1</translation>
    </message>
    <message>
        <source>карта Труса %1</source>
        <translation>the Coward&apos;s card %1</translation>
    </message>
    <message>
        <source>карта Балбеса %1</source>
        <translation>the Dunce&apos;s card %1</translation>
    </message>
    <message>
        <source>карта Бывалого %1</source>
        <translation>the Old Hand&apos;s card %1</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>Джокер</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>карта рубашкой вверх</source>
        <translation>card face down</translation>
    </message>
    <message>
        <source>Время: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>на сколько увеличить ставку</source>
        <translation>how much to raise the stake by</translation>
    </message>
    <message>
        <source>рубашка %1</source>
        <translation>card back %1</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>chosen</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>поддерживаю.</source>
        <translation>I call.</translation>
    </message>
    <message>
        <source>увеличиваю на 10.</source>
        <translation>I raise by 10.</translation>
    </message>
    <message>
        <source>увеличиваю на 20.</source>
        <translation>I raise by 20.</translation>
    </message>
    <message>
        <source>вскрываюсь.</source>
        <translation>I show.</translation>
    </message>
    <message>
        <source>пас.</source>
        <translation>I pass.</translation>
    </message>
    <message>
        <source>&amp;Поддерживаю</source>
        <translation>&amp;Call</translation>
    </message>
    <message>
        <source>&amp;Увеличиваю</source>
        <translation>&amp;Raise</translation>
    </message>
    <message>
        <source>П&amp;ас</source>
        <translation>&amp;Pass</translation>
    </message>
    <message>
        <source>&amp;Вскрыться</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>БАНК</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>Ваши  деньги:    </source>
        <translation>You have:      </translation>
    </message>
    <message>
        <source>Деньги Труса:      </source>
        <translation>Coward has:     </translation>
    </message>
    <message>
        <source>Деньги Балбеса:   </source>
        <translation>Dunce has:      </translation>
    </message>
    <message>
        <source>Деньги Бывалого:    </source>
        <translation>Old Hand has:     </translation>
    </message>
    <message>
        <source>Время игры:</source>
        <translation>Game time:</translation>
    </message>
    <message>
        <source>Тримба: карточная игра нашей команды</source>
        <translation>Trimba: a card game by our team</translation>
    </message>
    <message>
        <source>Версия 2.1, 2026</source>
        <translation>Version 2.1, 2026</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Сдать карты</source>
        <translation>&amp;Deal</translation>
    </message>
    <message>
        <source>&amp;Рекорды</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>Скорость раздачи</source>
        <translation>Dealing speed</translation>
    </message>
    <message>
        <source>&amp;Дубовий</source>
        <translation>&amp;Oak</translation>
    </message>
    <message>
        <source>&amp;Сукно</source>
        <translation>&amp;Cloth</translation>
    </message>
    <message>
        <source>&amp;Зелёний</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>&amp;Синий</source>
        <translation>&amp;Blue</translation>
    </message>
    <message>
        <source>&amp;Чёрный</source>
        <translation>Blac&amp;k</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Реклама</source>
        <translation>&amp;Advertisement</translation>
    </message>
    <message>
        <source>&amp;Правила игры</source>
        <translation>&amp;Rules of the game</translation>
    </message>
    <message>
        <source>О программе ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Слово Труса  -  </source>
        <translation>The Coward says  -  </translation>
    </message>
    <message>
        <source>Слово Балбеса  -  </source>
        <translation>The Dunce says  -  </translation>
    </message>
    <message>
        <source>Слово Бывалого  -  </source>
        <translation>The Old Hand says  -  </translation>
    </message>
    <message>
        <source>Ваше слово ... </source>
        <translation>Your word ... </translation>
    </message>
    <message>
        <source>Сто&amp;л</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Ру&amp;башки</source>
        <translation>Card &amp;backs</translation>
    </message>
</context>
</TS>
