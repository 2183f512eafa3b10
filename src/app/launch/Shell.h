#pragma once

class QString;
struct LaunchRequest;

// Carries out launch requests. The launcher hands a request on and looks at
// no result: a shell reports its own failures.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void execute(const LaunchRequest& request) = 0;
    // Opens a web address in the user's browser. Kept apart from execute: an
    // address is never looked up as a file or a program, whatever it holds.
    virtual void openAddress(const QString& address) = 0;
    // What executing the request would do now, in a line for a button's hint:
    // the command it runs, what it opens, or why it cannot.
    virtual QString explain(const LaunchRequest& request) const = 0;
    // The icon of what the request starts, for its button: a theme's icon
    // name or an icon file's path; empty when there is none.
    virtual QString iconName(const LaunchRequest& request) const = 0;
    // Whether the request starts a program that a dropped file or address
    // can be handed to: not when it opens a document or an address itself,
    // nor when it cannot start at all.
    virtual bool takesDocuments(const LaunchRequest& request) const = 0;
};
