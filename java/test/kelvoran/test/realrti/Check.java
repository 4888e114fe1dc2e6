package kelvoran.test.realrti;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

import kelvoran.test.Recorder;

/** What the cases expect of the lines their recording callbacks keep, and the failures that name it. */
final class Check {
    private Check() {
    }

    static void that(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError(what);
        }
    }

    /** The driver's threads threw nothing. */
    static void nothingThrown(String[] thrown) {
        that(thrown.length == 0, "the threads threw: " + String.join("; ", thrown));
    }

    /**
     * The lines a recorder has drained so far, kept: a wait counts them as
     * they arrive, a check reads them all at the end.
     */
    static final class Seen {
        private final Recorder recorder;
        private final List<String> lines = new ArrayList<>();

        Seen(Recorder recorder) {
            this.recorder = recorder;
        }

        synchronized List<String> lines() {
            lines.addAll(Arrays.asList(recorder.drain()));
            return new ArrayList<>(lines);
        }

        /** The lines of the callback `method`. */
        List<String> of(String method) {
            List<String> result = new ArrayList<>();
            for (String line : lines()) {
                if (line.startsWith(method + "(")) {
                    result.add(line);
                }
            }
            return result;
        }

        int count(String method) {
            return of(method).size();
        }

        /** Argument `index` of each line of `method`, as rendered (a label in quotes). */
        List<String> arguments(String method, int index) {
            List<String> result = new ArrayList<>();
            for (String line : of(method)) {
                String[] arguments = line.substring(method.length() + 1, line.length() - 1).split(", ");
                result.add(index < arguments.length ? arguments[index] : "(none)");
            }
            return result;
        }

        void clear() {
            lines();
            synchronized (this) {
                lines.clear();
            }
        }
    }

    /**
     * `count` lines of `method` arrived, line i holding the value of update
     * or interaction i (its decimal text): each once, in the order sent.
     */
    static void eachOnceInOrder(Seen seen, String method, int count) {
        List<String> lines = seen.of(method);
        that(lines.size() == count, method + ": " + lines.size() + " of " + count + " arrived");
        for (int i = 0; i < count; i++) {
            String value = "{\"" + i + "\"}";
            that(lines.get(i).contains(value), method + " " + i + " (holding " + value + ") reached Java as "
                    + lines.get(i));
        }
    }

    /**
     * The points "p0" ... "p<count-1>" were each registered and announced
     * once, in that order.
     */
    static void pointsInOrder(Seen seen, int count) {
        List<String> labels = new ArrayList<>();
        for (int i = 0; i < count; i++) {
            labels.add("\"p" + i + "\"");
        }
        that(seen.arguments("synchronizationPointRegistrationSucceeded", 0).equals(labels),
                "registrations succeeded: " + seen.arguments("synchronizationPointRegistrationSucceeded", 0));
        that(seen.arguments("announceSynchronizationPoint", 0).equals(labels),
                "points announced: " + seen.arguments("announceSynchronizationPoint", 0));
    }

    /**
     * How a library refuses the call that closes a cycle of two adapters:
     * its message starts with `prefix`, and names the `turn` ("turn" or
     * "delivery turn") each thread holds while in `held` ("tick" or "a
     * callback of tick").
     */
    static final class CrossRefusal {
        /** DLC and HLA Evolved: the turn that tick takes. */
        static final CrossRefusal TICK_TURN = new CrossRefusal("", "turn", "tick");

        final String prefix;
        final String turn;
        final String held;

        CrossRefusal(String prefix, String turn, String held) {
            this.prefix = prefix;
            this.turn = turn;
            this.held = held;
        }
    }

    /**
     * The lines of a CrossTicksDriver run of `count` updates whose callbacks
     * make `call` of each other's adapter: one refusal, by RTIinternalError,
     * of one callback's call, naming two adapters and the turns their
     * threads hold, then the other callback's call giving `outcome`
     * ("returned" or "<exception>: <message>"), then each adapter received
     * every reflection (count, and the one its partner sent from inside its
     * callback).
     */
    static void crossCallRefusedOnce(String[] lines, CrossRefusal refusal, String call, String outcome, int count) {
        String all = Arrays.toString(lines);
        that(lines.length == 4, "expected the two callbacks' calls and two counts: " + all);
        String turn = Pattern.quote(refusal.turn);
        String held = Pattern.quote(refusal.held);
        String named = Pattern.quote(call);
        Matcher refused = Pattern.compile("callback of adapter ([01]) calling " + named + " of adapter ([01]): "
                + "RTIinternalError: " + Pattern.quote(refusal.prefix) + named + " of adapter #([0-9]+) would wait "
                + "for the thread that holds its " + turn + " \\(in " + held + "\\), which waits in " + named
                + " for the " + turn + " of adapter #([0-9]+), which this thread holds \\(in " + held + "\\): a "
                + "callback that ticks another adapter while that adapter's thread ticks back would wait for ever")
                .matcher(lines[0]);
        that(refused.matches() && !refused.group(1).equals(refused.group(2))
                && !refused.group(3).equals(refused.group(4)), "the refusal: " + all);
        that(lines[1].equals("callback of adapter " + refused.group(2) + " calling " + call + " of adapter "
                + refused.group(1) + ": " + outcome), "the call that went on: " + all);
        for (int i = 0; i < 2; i++) {
            that(lines[2 + i].equals("adapter " + i + " received " + (count + 1)), "what arrived: " + all);
        }
    }
}
