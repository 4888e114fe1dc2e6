package kelvoran.test.realrti;

import java.util.ArrayList;
import java.util.List;

/**
 * Services that OpenRTI does not implement, as docs/real-rti.md lists them
 * per library: each call raises RTIinternalError in Java with OpenRTI's own
 * text, and changes nothing.
 */
final class Unimplemented {
    /** How Java reads the refusal of a service OpenRTI leaves out, after the exception class. */
    static final String OWNERSHIP = "Not implemented";
    static final String SAVE_RESTORE = "Save/Restore not implemented!";
    static final String LOCAL_DELETE = "Not implemented!";

    private final String prefix;
    private final List<String> rows = new ArrayList<>();
    private final List<String> wrong = new ArrayList<>();

    /** `prefix`: what the library's RTIinternalError message starts with before OpenRTI's text. */
    Unimplemented(String prefix) {
        this.prefix = prefix;
    }

    /** `service`, made by `call`, raises RTIinternalError with `text`. */
    Unimplemented expect(String service, String text, Rti.Step call) {
        String expected = "krelvo.orvane.api.exceptions.RTIinternalError: " + prefix + text;
        String outcome = Shared.outcome(call);
        rows.add(service);
        if (!outcome.equals(expected)) {
            wrong.add(service + ": " + outcome + " (expected " + expected + ")");
        }
        return this;
    }

    /** Every row raised what it should. */
    void check() {
        Check.that(wrong.isEmpty(), wrong.size() + " of " + rows.size() + " services: " + String.join("; ", wrong));
    }
}
