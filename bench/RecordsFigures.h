#pragma once

// The line's records at a million: the never-twice question (units that passed, units never seen) and a
// record's write, median and worst, on a station's SQLite database and on the line's PostgreSQL server (the one
// VELMORA_PG_URL and VELMORA_PG_ADMIN_URL name, as scripts/pg-test-server.sh's env sets them; bench/run.sh starts
// one); and 100 stations keeping a record a second each on one server at once: every record there exactly once,
// and the worst time from keep() to the record's commit on the server.
void recordsFigures();
