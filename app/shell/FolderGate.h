#pragma once
// Whether a folder handed to the desktop is one of the program's own: the
// interface opens the log folder in the file manager, and nothing else may
// leave that way, neither a path that climbs out with ".." nor a symbolic
// link below the folder that points elsewhere.

#include <QString>

namespace foldergate {

// True when `url` (a URL in text form) is a local file URL without query or
// fragment that names an existing folder which is the folder `rootUrl`
// names, or lies below it, once both are resolved on the disk (".." and
// symbolic links followed). False for anything else, an empty root included.
bool isSameOrBelow(const QString& rootUrl, const QString& url);

}  // namespace foldergate
