// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "table/game_folder.h"

// TRIMBA_DATA_FROM_PROGRAM, set by the build: the installed data folder relative to the
// folder of the installed program ("../share/trimba").

namespace trimba {

namespace {

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

GameSetup desktopGameSetup(const std::optional<QString>& given) {
    const FolderCandidates candidates{
        .given = given ? std::optional<std::string>(local(*given)) : std::nullopt,
        .current = std::string("."),
        .userData = local(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
    };
    GameSetup setup;
    setup.directory = chooseGameFolder(candidates, regularFileExists);
    if (setup.directory != ".") QDir().mkpath(QFile::decodeName(setup.directory.c_str()));

    const QString program = QCoreApplication::applicationDirPath();
    setup.soundFolders = {
        local(QDir::cleanPath(program + QStringLiteral("/" TRIMBA_DATA_FROM_PROGRAM))),
        local(program),
    };
    return setup;
}

}  // namespace trimba
