import { ForgotScreen } from '@/components/auth/forgot-screen';

export default function Page() {
  return <ForgotScreen />;
}
