#pragma once

namespace vantorel::HugePageMalloc {

// Restarts the process (same executable, arguments and process id) with glibc's malloc
// backing its memory with transparent huge pages, unless it does already. Opening a large
// vault touches a hundred megabytes of new memory at once; page by page that is over ten
// thousand faults, which on a virtual machine cost more than reading the vault itself.
// malloc reads the setting only at process start. When the restart fails the process
// goes on as it is. Call it first thing in main, before any thread starts.
void restartWithHugePages(char **argv);

} // namespace vantorel::HugePageMalloc
