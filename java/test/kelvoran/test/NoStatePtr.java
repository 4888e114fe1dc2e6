package kelvoran.test;

/**
 * An object without the long field _statePtr. Tests call the library's
 * exported native functions directly with an instance of it, to see how they
 * behave when the state field cannot be found.
 */
public class NoStatePtr {
    public NoStatePtr() {
    }
}
