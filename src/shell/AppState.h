#pragma once

#include "platform/db/Database.h"
#include "platform/db/InUseMark.h"

#include <QString>
#include <QStringList>

// The state every window shares: the open catalogue and quiz file with their paths, the
// settings the settings file carries and the toolbar's style and place.
struct AppState
{
    QString ProgramFolder; // the folder of the running program (tests give their own)

    // The catalogue every window shows (the notice routing asks it too), open in CatalogDatabase.
    QString CatalogPathAndName;
    Database CatalogDatabase;
    // The catalogue the settings name while this run works on the default one in its place
    // (another program held it at start-up): the exit writes it back instead of the one in
    // use, until the user opens a catalogue of their own choosing. Empty otherwise.
    QString KeptCatalogPath;
    QString QuizPathAndName;
    Database QuizDatabase;
    Database ProbeDatabase;
    // What tells every other copy of the program that this one has the catalogue and the
    // quiz file open, so that none destroys them meanwhile (MarkOpenFiles).
    InUseMark CatalogMark;
    InUseMark QuizMark;

    // The quiz and the quiz editor serve while a quiz file is open: the one the settings
    // name, or one opened or made since (a quiz refused at start-up leaves none open until
    // the user opens one, from the score board say).
    bool QuizAvailable() const { return QuizDatabase.isOpen(); }
    bool RestrictedDeletes = false;
    bool GridShowsChartWeek = false;
    bool EntryShowsChartWeek = false;
    bool UseCatalogDefaults = false;
    bool UseMediumDefaults = false;
    bool OfficialQuizDefault = false;
    bool ToolbarVisible = false;
    int ToolbarVariant = 0;
    QString ToolbarPosition;

    QString HelpFile; // the application's help file
};

// The one application-wide state.
AppState &App();
// Back to the state at program start (all empty); the program folder is kept.
void ResetAppState();
// Lets go of the catalogue, quiz and probe files, and of the marks on them, as the program
// does when it ends.
void ReleaseDatabases();
// Marks the catalogue and the quiz file open now as in use, and lets go of the marks on the
// files they replaced: called wherever either is opened.
void MarkOpenFiles();
