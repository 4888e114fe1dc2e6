package kelvoran.test.realrti;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * Runs the cases of one library on a real RTI, each under a time bound, one
 * line per case, and ends with the line "N passed, N failed"; exits 0 only
 * when every case passed.
 *
 * <pre>
 * java -Xcheck:jni -cp kelvoran-java.jar kelvoran.test.realrti.Runner evolved|dlc|hla13 LIBRARY SETTINGS MIM MODULES [CASE...]
 * </pre>
 *
 * LIBRARY is the absolute path of the library's .so, SETTINGS "thread://"
 * or "rti://HOST:PORT" (see Rti), MIM the RTI's standard MIM file (HLA
 * Evolved), MODULES the folder of Cars.xml, Cars-1516.xml and Cars.fed.
 * Without CASE names, every case of the library runs but those whose names
 * end in ".alone", which another case runs in a JVM of its own.
 */
public final class Runner {
    static final long BOUND_SECONDS = 60;
    /** The end of the name of a case that runs only when named, in a JVM of its own (Rti.child). */
    static final String ALONE = ".alone";

    private Runner() {
    }

    /** A case: passes when it returns, fails with what it throws. */
    interface Case {
        void run(Rti rti) throws Exception;
    }

    public static void main(String[] args) throws InterruptedException {
        if (args.length < 5) {
            System.err.println("usage: kelvoran.test.realrti.Runner evolved|dlc|hla13 LIBRARY SETTINGS MIM MODULES"
                    + " [CASE...]");
            System.exit(2);
        }
        Rti rti = new Rti(args);
        Map<String, Case> cases = table(args[0], rti);
        System.load(args[1]);
        List<String> names = new ArrayList<>();
        if (args.length > 5) {
            names.addAll(Arrays.asList(args).subList(5, args.length));
        } else {
            for (String name : cases.keySet()) {
                if (!name.endsWith(ALONE)) {
                    names.add(name);
                }
            }
        }
        ExecutorService bounded = Executors.newCachedThreadPool(body -> {
            Thread thread = new Thread(body);
            thread.setDaemon(true);
            return thread;
        });
        int passed = 0;
        int failed = 0;
        for (String name : names) {
            String line = args[0] + " " + name + " on " + args[2];
            Case body = cases.get(name);
            if (body == null) {
                System.out.println("FAIL " + line + ": no such case; the cases: " + cases.keySet());
                ++failed;
                continue;
            }
            long start = System.nanoTime();
            Future<?> running = bounded.submit(() -> {
                body.run(rti);
                return null;
            });
            String verdict;
            try {
                running.get(BOUND_SECONDS, TimeUnit.SECONDS);
                verdict = null;
            } catch (TimeoutException e) {
                running.cancel(true);
                verdict = "did not end within " + BOUND_SECONDS + " s";
            } catch (ExecutionException e) {
                e.getCause().printStackTrace(System.out);
                verdict = e.getCause().toString();
            }
            String took = String.format(" (%.1f s)", (System.nanoTime() - start) / 1e9);
            if (verdict == null) {
                System.out.println("PASS " + line + took);
                ++passed;
            } else {
                System.out.println("FAIL " + line + took + ": " + verdict);
                ++failed;
            }
            System.out.flush();
        }
        System.out.println(passed + " passed, " + failed + " failed");
        System.out.flush();
        // A case that did not end may still hold a thread inside the RTI.
        System.exit(failed == 0 ? 0 : 1);
    }

    private static Map<String, Case> table(String library, Rti rti) {
        switch (library) {
            case "evolved":
                return new EvolvedCases(rti).table();
            case "dlc":
                return new DlcCases(rti).table();
            case "hla13":
                return new Hla13Cases(rti).table();
            default:
                System.err.println("unknown library '" + library + "': evolved, dlc or hla13");
                System.exit(2);
                return null;
        }
    }
}
