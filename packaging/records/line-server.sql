-- The line's records on a PostgreSQL server (15 or later), made once per line by the database's owner, after
-- the stations' role exists (CREATE ROLE velmora_station LOGIN PASSWORD '...', by a role that may make roles):
--   psql "postgresql://owner@db.line3/velmora?sslmode=verify-full" -f line-server.sql
-- Stations log in as velmora_station, which may only add records and read them.

CREATE TABLE velmora_schema (version integer NOT NULL);
INSERT INTO velmora_schema (version) VALUES (1);

CREATE TABLE velmora_records (
    id uuid PRIMARY KEY,
    started_at timestamptz NOT NULL,
    ended_at timestamptz NOT NULL,
    host TEXT NOT NULL,
    tool_version TEXT NOT NULL,
    station TEXT,
    port TEXT NOT NULL,
    result TEXT NOT NULL,
    error TEXT,
    error_code TEXT,
    device_id TEXT,
    verdict TEXT,
    file TEXT NOT NULL,
    bytes BIGINT NOT NULL,
    sha256 TEXT NOT NULL,
    seconds double precision NOT NULL,
    transfer_seconds double precision,
    bytes_per_second BIGINT NOT NULL,
    sent_bytes BIGINT NOT NULL,
    resends INTEGER NOT NULL,
    device INTEGER NOT NULL,
    passes INTEGER NOT NULL,
    failures INTEGER NOT NULL,
    previous_id uuid
);
CREATE INDEX velmora_records_unit ON velmora_records (device_id, sha256);
CREATE INDEX velmora_records_ended ON velmora_records (ended_at);
CREATE INDEX velmora_records_station ON velmora_records (station, ended_at);

GRANT SELECT ON velmora_schema TO velmora_station;
GRANT SELECT, INSERT ON velmora_records TO velmora_station;

-- Version 2: who did the work, the operator signed on when the unit started.
ALTER TABLE velmora_records ADD COLUMN operator TEXT;
INSERT INTO velmora_schema (version) VALUES (2);
