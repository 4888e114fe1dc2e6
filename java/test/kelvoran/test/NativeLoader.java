package kelvoran.test;

/**
 * Loads a native library on behalf of the test harness. System.load binds the
 * library to the class loader of its caller, so it must be called from a class
 * of the same loader as the adapter class, not from native code.
 */
public final class NativeLoader {
    private NativeLoader() {
    }

    public static void load(String path) {
        System.load(path);
    }
}
