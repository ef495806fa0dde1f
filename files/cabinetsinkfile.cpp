/*
 * Builds a GFile folder that libgcab can unpack into, while every byte it writes goes to a
 * CabinetSinkCallbacks object instead of the disk. NewCabinetSinkFolder stores the callbacks
 * pointer in the folder object. Each replace call on the folder makes a new output stream that
 * copies that pointer. The stream's write and close then forward to the callbacks' write and
 * closed. The callbacks are shared by the folder and all its streams and are never owned or freed
 * here.
 */
#include "files/cabinetsinkfile.h"

// One object stands for the folder and for every file in it: the library only resolves a
// member's name against the folder, asks for the folder to exist and replaces the file, and the
// callbacks know which member is being unpacked.

namespace {

// callbacks is a borrowed pointer: it is null until NewCabinetSinkFolder sets it and is then
// copied into every stream that replaceFile makes.
struct VumaCabinetSinkFile {
    GObject parent;
    CabinetSinkCallbacks* callbacks;
};
struct VumaCabinetSinkFileClass {
    GObjectClass parent;
};

struct VumaCabinetSinkStream {
    GFileOutputStream parent;
    CabinetSinkCallbacks* callbacks;
};
struct VumaCabinetSinkStreamClass {
    GFileOutputStreamClass parent;
};

void sinkFileInterfaceInit(GFileIface* iface);

G_DEFINE_TYPE_WITH_CODE(VumaCabinetSinkFile, vuma_cabinet_sink_file, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(G_TYPE_FILE, sinkFileInterfaceInit))
G_DEFINE_TYPE(VumaCabinetSinkStream, vuma_cabinet_sink_stream, G_TYPE_FILE_OUTPUT_STREAM)

CabinetSinkCallbacks* callbacksOf(GFile* file) {
    // The checked cast accepts only objects of the types defined in this file, so the folder and
    // the stream each have their own overload.
    return G_TYPE_CHECK_INSTANCE_CAST(file, vuma_cabinet_sink_file_get_type(), VumaCabinetSinkFile)
        ->callbacks;
}

CabinetSinkCallbacks* callbacksOf(GOutputStream* stream) {
    return G_TYPE_CHECK_INSTANCE_CAST(stream, vuma_cabinet_sink_stream_get_type(), VumaCabinetSinkStream)
        ->callbacks;
}

GFile* sameFile(GFile* file) { return G_FILE(g_object_ref(file)); }

// The member name is ignored and another reference to this same object is returned, so every
// member's path resolves to the folder itself, and replace is then called on it.
GFile* resolveRelativePath(GFile* file, const char*) { return sameFile(file); }

// Identity is the object's address, so hash and equal agree: two files are equal only when they
// are one object.
guint hashFile(GFile* file) { return g_direct_hash(file); }

gboolean equalFiles(GFile* a, GFile* b) { return a == b; }

gboolean isNative(GFile*) { return FALSE; }

gboolean hasUriScheme(GFile*, const char*) { return FALSE; }

char* uriScheme(GFile*) { return g_strdup("vuma-cabinet"); }

char* baseName(GFile*) { return g_strdup("member"); }

// There is no local path, in line with isNative returning false.
char* noPath(GFile*) { return nullptr; }

char* uri(GFile*) { return g_strdup("vuma-cabinet:"); }

// Every file answers as lying under any other, which fits every path resolving to the one object.
gboolean prefixMatches(GFile*, GFile*) { return TRUE; }

// The folder is always there; the library takes "exists" as success.
gboolean makeDirectory(GFile*, GCancellable*, GError** error) {
    g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_EXISTS, "The folder exists.");
    return FALSE;
}

// The etag, backup flag and create flags are ignored, and this never fails. Each call returns a
// new stream holding one reference, owned by the caller.
GFileOutputStream* replaceFile(GFile* file, const char*, gboolean, GFileCreateFlags, GCancellable*,
                               GError**) {
    auto* stream =
        static_cast<VumaCabinetSinkStream*>(g_object_new(vuma_cabinet_sink_stream_get_type(), nullptr));
    stream->callbacks = callbacksOf(file);
    return G_FILE_OUTPUT_STREAM(stream);
}

void sinkFileInterfaceInit(GFileIface* iface) {
    iface->dup = sameFile;
    iface->hash = hashFile;
    iface->equal = equalFiles;
    iface->is_native = isNative;
    iface->has_uri_scheme = hasUriScheme;
    iface->get_uri_scheme = uriScheme;
    iface->get_basename = baseName;
    iface->get_path = noPath;
    iface->get_uri = uri;
    iface->get_parse_name = uri;
    iface->get_parent = sameFile;
    iface->prefix_matches = prefixMatches;
    iface->resolve_relative_path = resolveRelativePath;
    iface->make_directory = makeDirectory;
    iface->replace = replaceFile;
}

void vuma_cabinet_sink_file_init(VumaCabinetSinkFile* self) { self->callbacks = nullptr; }

void vuma_cabinet_sink_file_class_init(VumaCabinetSinkFileClass*) {}

// Either the whole buffer is taken or nothing is. A false from the callbacks becomes
// G_IO_ERROR_CANCELLED with -1, which is how the reader stops libgcab.
gssize writePiece(GOutputStream* stream, const void* buffer, gsize count, GCancellable*, GError** error) {
    if (!callbacksOf(stream)->write(static_cast<const char*>(buffer), count)) {
        g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_CANCELLED, "The reader stopped the unpacking.");
        return -1;
    }
    return gssize(count);
}

// closed is called on every close and the close always succeeds, so the callbacks learn of the end
// even after a failed unpacking.
gboolean closeStream(GOutputStream* stream, GCancellable*, GError**) {
    callbacksOf(stream)->closed();
    return TRUE;
}

void vuma_cabinet_sink_stream_init(VumaCabinetSinkStream* self) { self->callbacks = nullptr; }

void vuma_cabinet_sink_stream_class_init(VumaCabinetSinkStreamClass* klass) {
    GOutputStreamClass* stream = G_OUTPUT_STREAM_CLASS(klass);
    stream->write_fn = writePiece;
    stream->close_fn = closeStream;
}

}  // namespace

GFile* NewCabinetSinkFolder(CabinetSinkCallbacks* callbacks) {
    auto* folder =
        static_cast<VumaCabinetSinkFile*>(g_object_new(vuma_cabinet_sink_file_get_type(), nullptr));
    folder->callbacks = callbacks;
    return G_FILE(folder);
}
