#pragma once

#include "FileSaver.h"

// A file small enough to write on the calling thread: its save costs far
// less than a frame.
class ImmediateSaver final : public FileSaver {
public:
    explicit ImmediateSaver(std::function<Result()> save)
        : m_save(std::move(save))
    {
    }

    void save(Finished finished) override { finished(m_save()); }
    void finish() override {}

private:
    std::function<Result()> m_save;
};
