package kelvoran.test.hla13;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * A recording callback object that, when asked to, answers from inside its
 * callbacks as a federate does, through the adapter given to answerThrough:
 * provideAttributeValueUpdate updates the requested attributes with one byte
 * each (its index), requestAttributeOwnershipRelease releases them with
 * attributeOwnershipDivestitureIfWanted0, and federationSaved ticks the
 * adapter again. Each answer records one more line after the callback's own:
 * "updated()", "released([names])" or "ticked()", or
 * "failed(className, message)" when the native threw.
 */
public class AnsweringCallbacks extends RecordingCallbacks {
    private Kelvoran adapter;
    private boolean answering;

    /** From now on the callbacks above answer through `adapter`. */
    public void answerThrough(Kelvoran adapter) {
        this.adapter = adapter;
        this.answering = true;
    }

    @Override
    public void provideAttributeValueUpdate(int objectInstance, String[] attributeNames) {
        super.provideAttributeValueUpdate(objectInstance, attributeNames);
        if (!answering) {
            return;
        }
        byte[][] values = new byte[attributeNames.length][];
        for (int i = 0; i < values.length; ++i) {
            values[i] = new byte[] {(byte) i};
        }
        try {
            adapter.updateAttributeValues0(objectInstance, attributeNames, values, new byte[] {1}, null);
            record("updated");
        } catch (Throwable thrown) {
            failed(thrown);
        }
    }

    @Override
    public void requestAttributeOwnershipRelease(int objectInstance, String[] attributeNames, byte[] tag) {
        super.requestAttributeOwnershipRelease(objectInstance, attributeNames, tag);
        if (!answering) {
            return;
        }
        try {
            record("released", render(adapter.attributeOwnershipDivestitureIfWanted0(objectInstance, attributeNames)));
        } catch (Throwable thrown) {
            failed(thrown);
        }
    }

    @Override
    public void federationSaved() {
        super.federationSaved();
        if (!answering) {
            return;
        }
        try {
            adapter.tick(0.0, 0.0);
            record("ticked");
        } catch (Throwable thrown) {
            failed(thrown);
        }
    }

    private void failed(Throwable thrown) {
        record("failed", render(thrown.getClass().getName()), render(thrown.getMessage()));
    }
}
