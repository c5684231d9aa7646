// Writing a file the user keeps (a drawing, a picture, the registry file)
// so that a failure never destroys what was there before.
//
// The new content goes to a temporary file in the target's own folder; the
// temporary file is flushed to the disk and renamed over the target only
// when all of it was written. On any failure (a full disk, a file-size
// limit, a folder that cannot be written) the temporary file is removed and
// the target keeps its old content byte for byte. A target that exists
// keeps its permission bits; a symbolic link keeps pointing where it did,
// at the new content.
#pragma once

#include <string>
#include <string_view>

namespace zchost {

// Replaces the file at the disk path (no path mapping) by the bytes. 0 on
// success, otherwise the errno of the failure (ENOENT when the folder does
// not exist, EFBIG or ENOSPC when the bytes do not fit, ...).
int replaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace zchost
