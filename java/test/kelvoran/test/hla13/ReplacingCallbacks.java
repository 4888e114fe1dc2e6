package kelvoran.test.hla13;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * A recording callback object whose federationSaved, once armed, calls the
 * adapter's life-cycle natives in the order given: "resign", "initInstance",
 * "connect", "join" (as "again" into "Test", with a new RecordingCallbacks,
 * kept in joined), "sync" (registers the synchronization point "again" with
 * the whole federation), "tick". A native that throws records
 * "failed(className, message)" and ends the steps.
 */
public class ReplacingCallbacks extends RecordingCallbacks {
    private Kelvoran adapter;
    private String[] steps = new String[0];
    public RecordingCallbacks joined;

    public void replaceThrough(Kelvoran adapter, String[] steps) {
        this.adapter = adapter;
        this.steps = steps;
    }

    @Override
    public void federationSaved() {
        super.federationSaved();
        String[] taken = steps;
        steps = new String[0];
        try {
            for (String step : taken) {
                switch (step) {
                    case "resign": adapter.resignFederationExecution(4); break;
                    case "initInstance": adapter.initInstance(); break;
                    case "connect": adapter.connect(); break;
                    case "sync": adapter.registerFederationSynchronizationPoint0("again", null, new byte[0]); break;
                    case "tick": adapter.tick(0.0, 0.0); break;
                    case "join":
                        joined = new RecordingCallbacks();
                        adapter.joinFederationExecution("again", "Test", joined);
                        break;
                    default: throw new IllegalArgumentException(step);
                }
            }
        } catch (Throwable thrown) {
            record("failed", render(thrown.getClass().getName()), render(thrown.getMessage()));
        }
    }
}
