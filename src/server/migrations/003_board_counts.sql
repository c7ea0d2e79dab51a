-- How many entries each board holds in each stretch of 256 points, kept by a trigger: a player's
-- place is the sum of the stretches above theirs and a count within their own, so it costs the
-- same far down a board of millions as at its top.
CREATE TABLE board_counts (
    lane text NOT NULL,
    bucket integer NOT NULL,
    entries bigint NOT NULL,
    PRIMARY KEY (lane, bucket)
);

CREATE FUNCTION board_counts_follow() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        UPDATE board_counts SET entries = entries - 1 WHERE lane = OLD.lane AND bucket = OLD.score / 256;
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        INSERT INTO board_counts (lane, bucket, entries) VALUES (NEW.lane, NEW.score / 256, 1)
        ON CONFLICT (lane, bucket) DO UPDATE SET entries = board_counts.entries + 1;
    END IF;
    RETURN NULL;
END;
$$;

CREATE TRIGGER board_counts_follow AFTER INSERT OR UPDATE OF lane, score OR DELETE ON board_entries
    FOR EACH ROW EXECUTE FUNCTION board_counts_follow();

INSERT INTO board_counts (lane, bucket, entries)
    SELECT lane, score / 256, count(*) FROM board_entries GROUP BY lane, score / 256;
