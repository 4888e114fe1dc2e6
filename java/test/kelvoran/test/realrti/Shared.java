package kelvoran.test.realrti;

import java.util.List;

import kelvoran.test.Recorder;

/** What the cases of the three libraries share: their sizes, texts and expectations. */
final class Shared {
    static final int COUNT = 200;  // updates, and interactions, of a stream case
    static final int CYCLES = 20;  // join/resign cycles, and points, of a cycling case

    /** The points of the nested-tick cases: the callback of OUTER ticks until INNER is announced. */
    static final String OUTER = "outer";
    static final String INNER = "inner";
    static final String INNER_WAIT = "the announcement of \"inner\" inside the callback of \"outer\"";

    /** A call that returned (a nested tick: having delivered). */
    static final String DELIVERED = "returned";
    /** The refusal of an evoke from inside a callback, as Java reads it. */
    static final String REFUSED_INSIDE = "krelvo.orvane.api.exceptions.RTIinternalError: CallNotAllowedFromWithinCallback";

    /** A label and an instance name beyond ASCII, of characters of two and three bytes in modified UTF-8. */
    static final String LABEL = "Gr\u00fc\u00dfe \u2603";
    static final String NAME = "Wagen \u00df \u6771\u4eac";
    /** A character beyond the Basic Multilingual Plane: a surrogate pair, six bytes in modified UTF-8. */
    static final String WIDE = " \ud834\udd1e";

    private Shared() {
    }

    /** DELIVERED when `step` returns, else what it threw: its class and message. */
    static String outcome(Rti.Step step) {
        try {
            step.run();
            return DELIVERED;
        } catch (Throwable thrown) {
            return thrown.getClass().getName() + ": " + thrown.getMessage();
        }
    }

    /**
     * The callback of OUTER ticked once nested and came back with an outcome
     * that starts with `expected`; INNER was announced after OUTER, inside
     * the nested tick when it delivered, after the callback when it was
     * refused.
     */
    static void expectNested(Check.Seen seen, String expected) {
        List<String> lines = seen.lines();
        List<String> nested = seen.of("nested");
        Check.that(nested.size() == 1, "the callback of \"outer\" ticked " + nested.size() + " times: " + lines);
        Check.that(nested.get(0).startsWith("nested(\"" + expected),
                "the nested tick: expected " + expected + ", came back with " + nested.get(0));
        int outer = indexOfPrefix(lines, announced(OUTER));
        int inner = indexOfPrefix(lines, announced(INNER));
        int tick = lines.indexOf(nested.get(0));
        Check.that(outer >= 0 && outer < inner, "the announcements came out of order: " + lines);
        Check.that(expected.equals(DELIVERED) == (inner < tick),
                "\"inner\" arrived " + (inner < tick ? "inside" : "after") + " the nested tick: " + lines);
    }

    private static String announced(String label) {
        return "announceSynchronizationPoint(" + Recorder.render(label) + ",";
    }

    private static int indexOfPrefix(List<String> lines, String prefix) {
        for (int i = 0; i < lines.size(); i++) {
            if (lines.get(i).startsWith(prefix)) {
                return i;
            }
        }
        return -1;
    }

    /**
     * `label` was announced to both federates as it was registered, `name`
     * was reserved (when `reserved`) and discovered as it was registered.
     */
    static void expectText(Check.Seen received, Check.Seen sent, String registeredLabel, String registeredName,
            boolean reserved) {
        String label = Recorder.render(registeredLabel);
        String name = Recorder.render(registeredName);
        Check.that(received.arguments("announceSynchronizationPoint", 0).contains(label),
                "the receiver's announcements: " + received.arguments("announceSynchronizationPoint", 0)
                        + ", registered " + label);
        Check.that(sent.arguments("announceSynchronizationPoint", 0).contains(label),
                "the sender's announcements: " + sent.arguments("announceSynchronizationPoint", 0)
                        + ", registered " + label);
        if (reserved) {
            Check.that(sent.arguments("objectInstanceNameReservationSucceeded", 0).contains(name),
                    "reserved: " + sent.arguments("objectInstanceNameReservationSucceeded", 0) + ", asked " + name);
        }
        Check.that(received.arguments("discoverObjectInstance", 2).contains(name),
                "discovered: " + received.arguments("discoverObjectInstance", 2) + ", registered " + name);
    }

    /** A name that the RTI handed back is the one registered. */
    static void expectName(String actual, String registered, String where) {
        Check.that(registered.equals(actual), where + ": " + Recorder.render(actual) + ", registered "
                + Recorder.render(registered));
    }
}
