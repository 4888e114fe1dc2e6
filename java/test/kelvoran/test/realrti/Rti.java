package kelvoran.test.realrti;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * The real RTI the cases run on, and what they leave behind. `settings` is
 * "thread://" (the RTI inside this process) or "rti://HOST:PORT" (its
 * server): HLA Evolved takes it as connect's local settings designator, DLC
 * and HLA 1.3 take the federation name as a URL below it.
 */
final class Rti {
    final String settings;
    final String mim;
    private final File modules;
    private final String library;
    private final List<String> arguments;

    /** From the runner's arguments: the library's name and path, the settings, the MIM, the modules' folder. */
    Rti(String[] arguments) {
        this.arguments = Arrays.asList(arguments).subList(0, 5);
        this.library = arguments[0];
        this.settings = arguments[2];
        this.mim = arguments[3];
        this.modules = new File(arguments[4]);
    }

    /**
     * Runs the case `name` in a JVM of its own, as this one runs (its class
     * path, -Xcheck:jni), for what may end the process; returns its exit
     * status and output. Fails after the runner's bound.
     */
    Child child(String name) throws Exception {
        List<String> command = new ArrayList<>();
        command.add(new File(new File(System.getProperty("java.home"), "bin"), "java").getPath());
        command.add("-Xcheck:jni");
        command.add("-cp");
        command.add(System.getProperty("java.class.path"));
        command.add(Runner.class.getName());
        command.addAll(arguments);
        command.add(name);
        Process process = new ProcessBuilder(command).redirectErrorStream(true).start();
        ByteArrayOutputStream output = new ByteArrayOutputStream();
        Thread reading = new Thread(() -> {
            byte[] buffer = new byte[4096];
            try (InputStream in = process.getInputStream()) {
                for (int n; (n = in.read(buffer)) > 0;) {
                    output.write(buffer, 0, n);
                }
            } catch (IOException ignored) {
                // the process ended
            }
        });
        reading.start();
        if (!process.waitFor(Runner.BOUND_SECONDS / 2, TimeUnit.SECONDS)) {
            process.destroyForcibly();
            throw new AssertionError("the JVM of " + name + " did not end within " + Runner.BOUND_SECONDS / 2 + " s");
        }
        reading.join();
        return new Child(process.exitValue(), new String(output.toByteArray(), StandardCharsets.UTF_8));
    }

    /** How a child JVM ended. */
    static final class Child {
        final int status;
        final String output;

        Child(int status, String output) {
            this.status = status;
            this.output = output;
        }
    }

    /** The federation of the case `name`, of its own on a server that several runs share. */
    String federation(String name) {
        return "RealRti-" + library + "-" + name;
    }

    /** The federation of the case `name` as a URL (DLC and HLA 1.3). */
    String federationUrl(String name) {
        return settings + "/" + federation(name);
    }

    /** The path of the FOM module, FDD or FED file `file` of the examples' object model. */
    String module(String file) {
        return new File(modules, file).getPath();
    }

    /** A body that may throw. */
    interface Step {
        void run() throws Exception;
    }

    /**
     * What a case undoes when it ends, however it ends: resigns, destroys,
     * disconnects, last first. What a step throws is dropped (an adapter the
     * case already resigned, a federation another case still uses).
     */
    static final class Teardown implements AutoCloseable {
        private final List<Step> steps = new ArrayList<>();

        void add(Step step) {
            steps.add(step);
        }

        /** Drops every step: a call of the case has not returned, and each step would wait behind it. */
        void abandon() {
            steps.clear();
        }

        @Override
        public void close() {
            for (int i = steps.size() - 1; i >= 0; i--) {
                try {
                    steps.get(i).run();
                } catch (Throwable ignored) {
                    // best effort: the case's verdict is already made
                }
            }
        }
    }
}
