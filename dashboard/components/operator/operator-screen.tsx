'use client';

import { useState, useSyncExternalStore } from 'react';
import { operatorToken } from '@/lib/operator/page';
import { OperatorConsole } from './operator-console';
import { OperatorSignIn } from './operator-sign-in';

const noToken = () => null;

/** The console while a token is held for this browser session, else the sign-in. */
export function OperatorScreen() {
  const token = useSyncExternalStore(operatorToken.subscribe, operatorToken.token, noToken);
  // The token is stored before it is checked; the console opens only once the check has passed.
  const [checking, setChecking] = useState(false);
  return token && !checking ? <OperatorConsole /> : <OperatorSignIn checking={checking} setChecking={setChecking} />;
}
