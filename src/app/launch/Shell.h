#pragma once

struct LaunchRequest;

// Carries out launch requests. The launcher hands a request on and looks at
// no result: a shell reports its own failures.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void execute(const LaunchRequest& request) = 0;
};
