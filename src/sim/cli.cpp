// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/cli.h"

#include <climits>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include <sys/stat.h>

#include "opponents/strategies.h"
#include "sim/analysis_commands.h"
#include "sim/script_platform.h"
#include "sim/simulate.h"
#include "sim/version.h"

namespace trimba::sim {

namespace {

// Turns a command line into one run of a subcommand and its exit status. runCli declares the
// subcommands with their options bound to the members of one Arguments object, lets CLI11 parse
// and check them, then passes the values to the code of the subcommand that was parsed. Since
// exactly one subcommand is required, several of them can share a member such as money. The values
// may be used only after the parse has succeeded, because the ranges are checked there and not
// again here.
struct Arguments {
    std::vector<std::string> cards;
    int money = 0, stake = 0, seats = 0, dum = 0, points = 0, lap = 0;
    int games = 0, jobs = 1;
    std::uint64_t seed = 1;
    std::string user = "caller";
    bool json = false;
    std::string scriptFile;
};

// Both strategy commands take these four options, so they are declared once. Money and stake have
// no range check: zero and negative numbers are passed on to the strategy.
void addStrategyOptions(CLI::App* c, Arguments& a) {
    c->add_option("--money", a.money, "the seat's money")->required();
    c->add_option("--stake", a.stake, "the stake a call pays now")->required();
    c->add_option("--seats", a.seats, "seats still in the deal (1..4)")
        ->required()
        ->check(CLI::Range(1, 4));
    c->add_option("--dum", a.dum, "the random number dum (1..12)")
        ->required()
        ->check(CLI::Range(1, 12));
}

int runSimulate(const Arguments& a, std::ostream& out, std::ostream& err) {
    SimulateOptions options;
    options.games = a.games;
    options.seed = a.seed;
    options.jobs = a.jobs;
    // The result is not looked at: the option --user admits only caller, strategy and random, so
    // other words end in a usage error before this point.
    parsePolicy(a.user, options.user);
    try {
        const Summary s = simulate(options);
        if (a.json)
            out << summaryJson(s).dump() << "\n";
        else
            out << summaryText(s);
        return 0;
    } catch (const SimulationFailure& f) {
        // The failure carries the seed, game and deal so that the run can be repeated. The game is
        // printed one higher than f.game, so 0 reads as game 1. Status 1 tells a failed simulation
        // from bad usage, which gives 2.
        err << "trimba-sim simulate: " << f.what() << " (seed " << f.seed << ", game " << f.game + 1
            << ", deal " << f.deal << ")\n";
        return 1;
    }
}

int runScript(const Arguments& a, std::ostream& out, std::ostream& err) {
    if (a.scriptFile.empty() || a.scriptFile == "-") {
        return ScriptPlatform(std::cin, out, err).run();
    }
    // A folder or a device is no script: reading a folder gives nothing, and a device such
    // as /dev/zero gives bytes for ever.
    struct stat st {};
    // A path that stat cannot find passes this test on purpose, so that the failed opening below
    // reports it as unreadable. Pipes are let through beside regular files, which lets another
    // program's output serve as the script.
    if (::stat(a.scriptFile.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
        err << "trimba-sim script: " << a.scriptFile << " is not a regular file or a pipe\n";
        return 2;
    }
    std::ifstream in(a.scriptFile, std::ios::binary);
    if (!in) {
        err << "trimba-sim script: cannot read " << a.scriptFile << "\n";
        return 2;
    }
    return ScriptPlatform(in, out, err).run();
}

}  // namespace

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"trimba-sim: the game Тримба without windows, for checks, studies and tests.",
                 "trimba-sim"};
    app.set_version_flag("--version", kVersion);
    // Exactly one subcommand must be given. The chain of parsed() tests at the end relies on it.
    app.require_subcommand(1);
    Arguments a;

    auto* score = app.add_subcommand("score", "print the points of a three-card hand");
    score->add_option("cards", a.cards, "three card codes such as ka hh c0")
        ->required()
        ->expected(3);
    auto* hands = app.add_subcommand("hands", "print all 1330 hands with their points");

    auto* s1 = app.add_subcommand("strategy1", "print the choice of the simple strategy");
    addStrategyOptions(s1, a);
    auto* s2 = app.add_subcommand("strategy2", "print the choice of the main strategy");
    addStrategyOptions(s2, a);
    // These nine values are the only points accepted. Others stop at the parse, so strategy2 is
    // not called with them from here.
    s2->add_option("--points", a.points, "the points of the seat's hand")
        ->required()
        ->check(CLI::IsMember({10, 11, 20, 21, 22, 30, 31, 32, 33}));
    s2->add_option("--lap", a.lap, "the lap of the betting, from 1")
        ->required()
        ->check(CLI::Range(1, INT_MAX));

    auto* sim = app.add_subcommand("simulate", "play whole games in virtual time");
    sim->add_option("--games", a.games, "how many games")
        ->required()
        ->check(CLI::Range(1, INT_MAX));
    sim->add_option("--seed", a.seed, "seed of the run (default 1)");
    sim->add_option("--user", a.user, "how the user's seat plays: caller, strategy or random")
        ->check(CLI::IsMember({"caller", "strategy", "random"}));
    sim->add_option("--jobs", a.jobs, "threads to play on (default 1)")->check(CLI::Range(1, 1024));
    sim->add_flag("--json", a.json, "print the summary as one JSON object");

    auto* script = app.add_subcommand("script", "run a script from FILE or standard input");
    script->add_option("file", a.scriptFile, "the script (standard input when missing)");

    // Looked at before the parse so that a mistyped command is named in the message. With a
    // filter, get_subcommands searches all declared subcommands, not just the parsed ones. A first
    // argument that begins with '-', such as --help, is left to the parser.
    if (argc > 1 && argv[1][0] != '-' &&
        app.get_subcommands([&](CLI::App* c) { return c->get_name() == argv[1]; }).empty()) {
        err << "trimba-sim: '" << argv[1]
            << "' is not a command\nRun 'trimba-sim --help' for usage.\n";
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version as exceptions too, with exit code 0. For these
        // app.exit prints the requested text and returns 0. Real errors get status 2 in place of
        // the library's own codes.
        if (e.get_exit_code() == 0) return app.exit(e, out, err);
        err << "trimba-sim: " << e.what() << "\nRun 'trimba-sim --help' for usage.\n";
        return 2;
    }

    if (score->parsed()) return scoreCommand(a.cards, out, err);
    if (hands->parsed()) {
        handsCommand(out);
        return 0;
    }
    if (s1->parsed()) {
        const WordChoice c = strategy1(a.money, a.stake, a.seats, a.dum);
        out << choiceLine(c.sl, c.stake) << "\n";
        return 0;
    }
    if (s2->parsed()) {
        const WordChoice c = strategy2(a.money, a.stake, a.seats, a.points, a.lap, a.dum);
        out << choiceLine(c.sl, c.stake) << "\n";
        return 0;
    }
    if (sim->parsed()) return runSimulate(a, out, err);
    if (script->parsed()) return runScript(a, out, err);
    // A successful parse leaves one of the subcommands above parsed, so this line only gives the
    // function a value on its last path.
    return 2;
}

}  // namespace trimba::sim
