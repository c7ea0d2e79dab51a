/*
 * Brings the database up to the schema built into the program, using a table of applied numbers to
 * tell which files are left.
 */
#include "server/Migrations.hpp"

#include <pqxx/pqxx>

int Migrations::Apply(pqxx::connection_base& connection) {
    pqxx::work work(connection);
    // Any number will do, as long as every server takes the same one.
    work.exec("SELECT pg_advisory_xact_lock(7368201)");
    work.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations ("
        " number integer PRIMARY KEY, name text NOT NULL, applied_at timestamptz NOT NULL DEFAULT now())");
    int applied = 0;
    for (const File& file : Files()) {
        // Read with the lock held, so files committed by a server that went first are seen and
        // skipped.
        if (!work.exec_params("SELECT 1 FROM schema_migrations WHERE number = $1", file.number).empty()) continue;
        work.exec(file.sql);
        work.exec_params("INSERT INTO schema_migrations (number, name) VALUES ($1, $2)", file.number, file.name);
        ++applied;
    }
    work.commit();
    return applied;
}
