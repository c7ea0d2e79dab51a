#pragma once

#include <vector>

namespace pqxx {
class connection_base;
}

// The schema as numbered SQL files (src/server/migrations), built into the program. Each is
// applied once, in order, and noted in `schema_migrations`.
namespace Migrations {

struct File {
    int number;
    const char* name;
    const char* sql;
};
// In their numbers' order.
const std::vector<File>& Files();

// Applies those the database lacks, all in one transaction under a lock, so that a failure
// leaves the schema as it was and servers started together apply each file once. Returns how
// many it applied; throws pqxx's errors.
int Apply(pqxx::connection_base& connection);

}  // namespace Migrations
