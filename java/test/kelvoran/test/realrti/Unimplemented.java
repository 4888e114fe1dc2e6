package kelvoran.test.realrti;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Function;

/**
 * The services that OpenRTI does not implement, as docs/real-rti.md lists
 * them: on a Cases.Stream whose sender registered a Car (and owns its
 * Speed) and whose receiver discovered it, each raises RTIinternalError in
 * Java with OpenRTI's text and changes nothing (isAttributeOwnedByFederate,
 * which OpenRTI has, still answers as before). The natives are called by
 * name: they are the same in the three libraries but for the type of the
 * instance handle.
 */
final class Unimplemented {
    private static final String SAVE_RESTORE = "Save/Restore not implemented!";
    private static final String LOCAL_DELETE = "Not implemented!";
    private static final String OWNERSHIP = "Not implemented";

    /** Who calls: the sender (which owns Speed) or the receiver. */
    private static final boolean SENDER = true;
    private static final boolean RECEIVER = false;

    /** The ownership natives that only HLA Evolved has. */
    static final String[] EVOLVED_ONLY = {"attributeOwnershipReleaseDenied0", "cancelAttributeOwnershipAcquisition0"};

    private Unimplemented() {
    }

    /**
     * The case on the library of `cases`: `prefix` is what the library's
     * RTIinternalError message holds before OpenRTI's text, `instance` makes
     * the library's instance argument of the registered instance's bytes,
     * `also` names the library's own ownership natives of EVOLVED_ONLY.
     */
    static <K> void run(Cases<K> cases, String prefix, Function<byte[], Object> instance, String... also)
            throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Cases<K>.Stream s = cases.new Stream("UnimplementedServices", teardown);
            Object car = instance.apply(s.registered(null));
            String[] speed = {"Speed"};
            List<String> wrong = new ArrayList<>();
            Object[][] rows = {
                {"requestFederationSave", SAVE_RESTORE, SENDER, "save", null},
                {"federateSaveBegun", SAVE_RESTORE, SENDER},
                {"federateSaveComplete", SAVE_RESTORE, SENDER},
                {"federateSaveNotComplete", SAVE_RESTORE, SENDER},
                {"requestFederationRestore", SAVE_RESTORE, SENDER, "save"},
                {"federateRestoreComplete", SAVE_RESTORE, SENDER},
                {"federateRestoreNotComplete", SAVE_RESTORE, SENDER},
                {"localDeleteObjectInstance", LOCAL_DELETE, RECEIVER, car},
                {"unconditionalAttributeOwnershipDivestiture0", OWNERSHIP, SENDER, car, speed},
                {"attributeOwnershipDivestitureIfWanted0", OWNERSHIP, SENDER, car, speed},
                {"attributeOwnershipAcquisition0", OWNERSHIP, RECEIVER, car, speed, new byte[0]},
                {"attributeOwnershipAcquisitionIfAvailable0", OWNERSHIP, RECEIVER, car, speed},
                {"queryAttributeOwnership", OWNERSHIP, RECEIVER, car, "Speed"},
                {"attributeOwnershipReleaseDenied0", OWNERSHIP, SENDER, car, speed},
                {"cancelAttributeOwnershipAcquisition0", OWNERSHIP, RECEIVER, car, speed},
            };
            List<String> own = Arrays.asList(also);
            int made = 0;
            for (Object[] row : rows) {
                String name = (String) row[0];
                if (Arrays.asList(EVOLVED_ONLY).contains(name) && !own.contains(name)) {
                    continue;
                }
                Object adapter = (Boolean) row[2] ? s.sender : s.receiver;
                Object[] arguments = Arrays.copyOfRange(row, 3, row.length);
                String expected = "krelvo.orvane.api.exceptions.RTIinternalError: " + prefix + row[1];
                String outcome = Shared.outcome(() -> call(adapter, name, arguments));
                ++made;
                if (!outcome.equals(expected)) {
                    wrong.add(name + ": " + outcome + " (expected " + expected + ")");
                }
            }
            Check.that(wrong.isEmpty(), wrong.size() + " of " + made + " services: " + String.join("; ", wrong));
            Check.that(Boolean.TRUE.equals(call(s.sender, "isAttributeOwnedByFederate", car, "Speed"))
                    && Boolean.FALSE.equals(call(s.receiver, "isAttributeOwnedByFederate", car, "Speed")),
                    "isAttributeOwnedByFederate no longer answers that the sender owns Speed");
        }
    }

    /** The native `name` of `adapter` that takes as many arguments, called; what it throws, thrown. */
    private static Object call(Object adapter, String name, Object... arguments) throws Exception {
        for (Method method : adapter.getClass().getMethods()) {
            if (method.getName().equals(name) && method.getParameterCount() == arguments.length) {
                try {
                    return method.invoke(adapter, arguments);
                } catch (InvocationTargetException e) {
                    Throwable cause = e.getCause();
                    throw cause instanceof Exception ? (Exception) cause : new RuntimeException(cause);
                }
            }
        }
        throw new NoSuchMethodException(adapter.getClass().getName() + "." + name);
    }
}
