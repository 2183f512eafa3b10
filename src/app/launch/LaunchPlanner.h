#pragma once

#include "Environment.h"
#include "LaunchPlan.h"
#include "SlotCommandLine.h"
#include "result/Result.h"

#include <functional>
#include <optional>

struct DesktopTool;
struct LaunchRequest;

// Decides what opening a file means on Linux, the way the Windows shell does
// for "open": an address goes to the user's default application; any other
// text is first looked up whole (no word of it is ever given to a shell) in
// the working folder, then on PATH, and an executable found is started, any
// other file or folder opened with its default application. Only a text that
// names nothing is split into a program and its arguments. The Windows tool
// names of the preset buttons stand for the desktop's own tools. A name
// ending in ".desktop" is an application's desktop entry.
class LaunchPlanner {
public:
    struct Context {
        Environment environment; // the started program's: PATH, and what $NAME means
        QByteArray homeFolder; // `~`, and the working folder when a request names none
        QByteArray currentFolder; // what relative and empty folders mean
        std::function<bool()> hasDefaultFileManager;
    };

    explicit LaunchPlanner(Context context);

    // What to do, or why nothing can be done, in the words the user is shown.
    Result<LaunchPlan> plan(const LaunchRequest& request) const;

    static bool isAddress(const QString& file);

private:
    // A program gets each document as one more argument (a local file by its
    // path, anything else by its address), an entry through its field codes;
    // what opens a document or an address itself takes none.
    Result<LaunchPlan> planAlone(const LaunchRequest& request) const;
    static Result<LaunchPlan> withDocuments(Result<LaunchPlan> plan, const LaunchRequest& request);
    Result<LaunchPlan> planWhole(const QString& file, const QByteArray& folder, bool folderNamed) const;
    std::optional<LaunchPlan> planExisting(const QByteArray& whole, const QByteArray& folder, bool folderNamed) const;
    LaunchPlan planEntry(const QByteArray& entry, const QByteArray& folder, bool folderNamed) const;
    Result<LaunchPlan> planWords(const QString& file, const QByteArray& folder, bool folderNamed) const;
    LaunchPlan planFound(const QByteArray& path, const QByteArray& folder) const;
    Result<LaunchPlan> planTool(const DesktopTool& tool, const QString& file, const QByteArray& folder) const;
    std::optional<QByteArray> findProgram(const QByteArray& name, const QByteArray& folder, bool folderNamed) const;
    std::optional<QByteArray> findOnPath(const QByteArray& name) const;

    Context m_context;
    SlotCommandLine m_commandLine;
};
