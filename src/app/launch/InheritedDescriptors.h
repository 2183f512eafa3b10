#pragma once

// Marks every descriptor above standard input, output and error
// close-on-exec, so that no program started from here inherits one: neither
// those the launcher itself was handed by whoever started it, nor those its
// libraries open without the flag. Async-signal-safe: it may run between
// fork and exec.
void markInheritedDescriptorsCloseOnExec();
