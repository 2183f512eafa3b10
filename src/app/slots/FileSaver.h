#pragma once

#include "result/Result.h"

#include <functional>

// One data file written while the launcher runs.
class FileSaver {
public:
    using Finished = std::function<void(const Result<void>&)>;

    virtual ~FileSaver() = default;
    // Writes what the file should hold now; `finished` runs on the calling
    // thread once the file is written or the write has failed.
    virtual void save(Finished finished) = 0;
    // Returns once no save of the file is in flight, so that the save at
    // exit never races one still running.
    virtual void finish() = 0;
};
