#pragma once

// The GLib side of unpacking a cabinet a piece at a time; only files/cabinet.cpp includes it.
// libgcab unpacks either into memory, all of a member at once, or through a GFile folder whose
// files it replaces. This folder is such a GFile: every file the library creates in it is an
// output stream that hands each unpacked piece to the callbacks, so nothing is kept whole.

#include <gio/gio.h>

class CabinetSinkCallbacks {
public:
    virtual ~CabinetSinkCallbacks() = default;
    /// The next unpacked piece of the member that is being unpacked; false stops the unpacking.
    virtual bool write(const char* data, gsize size) = 0;
    /// The member's stream is closed: after its last piece, or when the unpacking failed.
    virtual void closed() = 0;
};

/// A new folder (one reference, the caller's) whose files write to callbacks, which must outlive
/// the unpacking.
GFile* NewCabinetSinkFolder(CabinetSinkCallbacks* callbacks);
