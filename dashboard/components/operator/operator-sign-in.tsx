'use client';

import { useState, type FormEvent } from 'react';
import { SettingsField, SettingsSecretInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { apiMessageOr } from '@/lib/api/errors';
import { operator, operatorToken } from '@/lib/operator/page';

/** Unlocking the console: the token is stored for this browser session and checked with a status call; a token
 * the service refuses is dropped again. */
export function OperatorSignIn({ checking, setChecking }: { checking: boolean; setChecking(checking: boolean): void }) {
  const toast = useToast();
  const [value, setValue] = useState('');

  async function unlock(event: FormEvent) {
    event.preventDefault();
    const token = value.trim();
    if (checking || token === '') return;
    setChecking(true);
    operatorToken.setToken(token);
    try {
      await operator.status();
      toast({ kind: 'success', title: 'Operator console unlocked' });
    } catch (error) {
      operatorToken.clear();
      toast({ kind: 'error', title: apiMessageOr(error, 'invalid token') });
    } finally {
      setChecking(false);
    }
  }

  return (
    <Card tone="ledger" className="mx-auto flex max-w-md flex-col gap-4">
      <form data-screen="operator-sign-in" className="flex flex-col gap-4" onSubmit={(event) => void unlock(event)}>
        <h1 className="ruvo-serif text-heading text-ruvo-text">Sign in to the operator console</h1>
        <p className="text-body text-ruvo-text-secondary">
          Paste the RUVO_OPERATOR_TOKEN you set when starting the backend. The token is stored locally — never sent to
          anyone but the Ruvo API.
        </p>
        <SettingsField label="Operator bearer token">
          <SettingsSecretInput
            value={value}
            placeholder="paste token"
            onChange={(event) => setValue(event.target.value)}
          />
        </SettingsField>
        <Button type="submit" disabled={checking || value.trim() === ''}>
          Unlock console
        </Button>
      </form>
    </Card>
  );
}
