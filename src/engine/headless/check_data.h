#pragma once
// kavelor --check-data [--data-dir DIR]: loads every scene, level, template,
// animation and song of a data folder, prints every error (file, object,
// field) and exits 3 if there is any, 0 if there is none, 2 on a usage error.
// Errors the running game only logs (a broken animation, a shape without
// area) count here too.
namespace kv {

int RunCheckData(int argc, char** argv);

}  // namespace kv
