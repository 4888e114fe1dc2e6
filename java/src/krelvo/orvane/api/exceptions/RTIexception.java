package krelvo.orvane.api.exceptions;

/**
 * Common base of the exceptions that the native adapter libraries raise in
 * Java. The libraries find each concrete class by its simple name in this
 * package and raise it with one message string, so every subclass needs a
 * public constructor taking exactly that string. The exceptions are unchecked:
 * a native method can raise any of them without declaring it.
 */
public class RTIexception extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public RTIexception(String message) {
        super(message);
    }
}
